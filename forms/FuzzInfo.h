// The dialog that explains FuzzySort and when it beats QuickSort.
#pragma once

#include "forms/InfoForm.h"

class TfmFuzzy : public TInfoForm {
public:
    TfmFuzzy();

    TLabel* Label1;
    TBevel* Bevel2;
    TLabel* Label2;
    TLabel* Label3;
    TBevel* Bevel1;
};

extern TfmFuzzy* fmFuzzy;
