// The dialog that explains RippleSort, with its cost formula.
#pragma once

#include "forms/InfoForm.h"

class TRippleForm : public TInfoForm {
public:
    TRippleForm();

    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TBevel* Bevel1;
    TBevel* Bevel2;
    TLabel* Label8;
};

extern TRippleForm* RippleForm;
