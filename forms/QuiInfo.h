// The dialog that explains QuickSort, with its cost formula.
#pragma once

#include "forms/InfoForm.h"

class TQuickForm : public TInfoForm {
public:
    TQuickForm();

    TLabel* Label1;
    TLabel* Label5;
    TLabel* Label6;
    TBevel* Bevel1;
    TBevel* Bevel2;
    TLabel* Label8;
    TLabel* Label4;
    TLabel* Label7;
    TLabel* Label3;
    TLabel* Label2;
};

extern TQuickForm* QuickForm;
