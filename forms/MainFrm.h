// The main window: the test list, the sorted list, the command buttons and the
// statistics table.
#pragma once

#include "engine/engine.h"
#include "vcl/vcl.h"

#include <array>

class TMainForm : public TForm {
public:
    TMainForm();

    // The controls, in the order of the layout; the window owns them. They keep the names
    // the layout stores, which say little; what each shows:
    //   Label2, Label1          the two lines at the top: what Start makes, what the
    //                           statistics below show
    //   List1Label, ListBox1    "Unsortierte Liste:" and the list Start makes
    //   List2Label, ListBox2    "Sortierte Liste:" (naming the sort last used) and its result
    //   StartBtn, ExitBtn       "Start" and "Beenden"
    //   LinBtn, RipBtn, BubBtn, QuiBtn, btFuzzy   the five sorts, each with its "?" beside it:
    //   LinHelpBtn, RipHelpBtn, BubHelpBtn, QuiHelpBtn, btFuzzyHlp
    //   GroupBox1               the statistics table, made of the labels below
    //   Label8, Label3, Label9, Label10   its column headings: "Sortieralgorithmus",
    //                           "Vertauschungen", "Benötigte Zeit (ms)", "Effizienz-Index"
    //   Label4, Label5, Label6, Label7, Label11   its rows' names: LinearSort, RippleSort,
    //                           BubbleSort, QuickSort, FuzzySort
    //   StatLabel1..5, TimeLabel1..5, EffLabel1..5   each row's exchanges, time in ms and
    //                           efficiency index, in the same order of rows
    TLabel* Label2;
    TLabel* Label1;
    TButton* StartBtn;
    TListBox* ListBox1;
    TListBox* ListBox2;
    TButton* LinBtn;
    TButton* LinHelpBtn;
    TButton* RipBtn;
    TButton* RipHelpBtn;
    TButton* BubBtn;
    TButton* BubHelpBtn;
    TButton* QuiBtn;
    TButton* QuiHelpBtn;
    TLabel* List1Label;
    TLabel* List2Label;
    TButton* ExitBtn;
    TGroupBox* GroupBox1;
    TLabel* Label3;
    TLabel* StatLabel1;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* StatLabel2;
    TLabel* Label6;
    TLabel* StatLabel3;
    TLabel* Label7;
    TLabel* StatLabel4;
    TLabel* Label8;
    TLabel* Label9;
    TLabel* TimeLabel1;
    TLabel* TimeLabel2;
    TLabel* TimeLabel3;
    TLabel* TimeLabel4;
    TLabel* Label10;
    TLabel* EffLabel1;
    TLabel* EffLabel2;
    TLabel* EffLabel3;
    TLabel* EffLabel4;
    TButton* btFuzzyHlp;
    TButton* btFuzzy;
    TLabel* Label11;
    TLabel* StatLabel5;
    TLabel* TimeLabel5;
    TLabel* EffLabel5;

    // The commands behind the buttons.
    void StartBtnClick();
    void LinBtnClick();
    void RipBtnClick();
    void BubBtnClick();
    void QuiBtnClick();
    void btFuzzyClick();
    void ExitBtnClick();

    // The "?" buttons, each opening the dialog that explains its algorithm.
    void LinHelpBtnClick();
    void RipHelpBtnClick();
    void BubHelpBtnClick();
    void QuiHelpBtnClick();
    void btFuzzyHlpClick();

private:
    // What sets one sort command apart from the others: its procedure (whose name the
    // captions of List2Label give while and after it sorts), its button, the cells of its
    // statistics row and the button that Enter clicks next.
    struct TSortRow {
        const sortdemo::TAlgorithm* Algorithm;
        TButton* Button;
        TLabel* NameLabel;
        TLabel* StatLabel;
        TLabel* TimeLabel;
        TLabel* EffLabel;
        TButton* NextDefault;
    };

    // The busy state, in which the window takes no input, and the idle state.
    void DisableControls();
    void EnableControls();
    // Fills ListBox2 with the list the last sort left.
    void ShowSortedList();
    // The command behind every sort button, run with that button's row.
    void SortBtnClick(const TSortRow& row);

    // Opens an info dialog in the middle of the screen, until it is closed.
    static void ShowInfo(TForm* dialog);

    TListBox* ListBox(int left, int tabOrder);
    TButton* SortButton(const sortdemo::TAlgorithm& algorithm, int top, int tabOrder, TNotifyEvent onClick);
    TButton* HelpButton(const sortdemo::TAlgorithm& algorithm, int top, int tabOrder, TNotifyEvent onClick);
    TLabel* HeaderCell(const char* caption, int left, int width, TAlignment alignment);
    TLabel* NameCell(const sortdemo::TAlgorithm& algorithm, int top, int width);
    TLabel* NumberCell(int left, int top);

    // The sort commands in the order of their buttons and rows; the default button
    // leads from each to the next and from the last back to Start.
    std::array<TSortRow, std::size(sortdemo::Algorithms)> SortRows;
};

// The main window, created first at start-up.
extern TMainForm* MainForm;
