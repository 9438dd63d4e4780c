// The dialog that explains BubbleSort, with its cost formula.
#pragma once

#include "forms/InfoForm.h"

class TBubbleForm : public TInfoForm {
public:
    TBubbleForm();

    TLabel* Label1;
    TLabel* Label5;
    TLabel* Label6;
    TBevel* Bevel1;
    TBevel* Bevel2;
    TLabel* Label8;
    TLabel* Label4;
    TLabel* Label7;
    TLabel* Label2;
};

extern TBubbleForm* BubbleForm;
