// The dialog that explains LinearSort, with its cost formula.
#pragma once

#include "forms/InfoForm.h"

class TLinearForm : public TInfoForm {
public:
    TLinearForm();

    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TBevel* Bevel1;
    TBevel* Bevel2;
    TLabel* Label7;
};

extern TLinearForm* LinearForm;
