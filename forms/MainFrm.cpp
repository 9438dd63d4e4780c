// The main window's controls as it opens, and the handlers behind its buttons.
#include "forms/MainFrm.h"

#include "forms/BubInfo.h"
#include "forms/FuzzInfo.h"
#include "forms/LinInfo.h"
#include "forms/QuiInfo.h"
#include "forms/RipInfo.h"

#include "engine/engine.h"

#include <string>
#include <utility>
#include <vector>

using namespace sortdemo;

TMainForm* MainForm = nullptr;

namespace {

// Every cell of the statistics table is one line of text high.
constexpr int CellHeight = 13;

} // namespace

TMainForm::TMainForm()
{
    SetCaption("Test der Effizienz von Sortieralgorithmen");
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize | biHelp);
    SetClientSize(577, 457);
    SetPosition(poScreenCenter);

    Label2 = new TLabel(this);
    Label2->SetBounds(8, 8, 519, 26);
    Label2->SetWordWrap(true);
    Label2->SetCaption("Durch Klicken auf \"Start\" wird eine Liste mit 10000 eindeutigen ganzen Zahlen "
                       "zufälliger Größe erstellt, die mit verschiedenen Algorithmen sortiert werden kann. "
                       "Das Ergebnis wird in der Liste rechts angezeigt.");

    Label1 = new TLabel(this);
    Label1->SetBounds(8, 40, 561, 26);
    Label1->SetWordWrap(true);
    Label1->SetCaption("Nach dem Abschluß des Tests wird unten eine Statistik angezeigt, die deutlich macht, "
                       "wieviel Rechenzeit mit einem gut gewählten Sortieralgorithmus eingespart werden kann.");

    StartBtn = new TButton(this);
    StartBtn->SetBounds(232, 96, 113, 25);
    StartBtn->SetCaption("&Start");
    StartBtn->SetDefault(true);
    StartBtn->SetTabOrder(1);
    StartBtn->OnClick = [this] { StartBtnClick(); };

    // the window's five rows are the engine's five procedures, in its order
    const auto& [linear, ripple, bubble, quick, fuzzy] = Algorithms;

    ListBox1 = ListBox(9, 0);
    ListBox2 = ListBox(352, 13);

    LinBtn = SortButton(linear, 128, 2, [this] { LinBtnClick(); });
    LinHelpBtn = HelpButton(linear, 128, 3, [this] { LinHelpBtnClick(); });
    RipBtn = SortButton(ripple, 160, 4, [this] { RipBtnClick(); });
    RipHelpBtn = HelpButton(ripple, 160, 5, [this] { RipHelpBtnClick(); });
    BubBtn = SortButton(bubble, 192, 6, [this] { BubBtnClick(); });
    BubHelpBtn = HelpButton(bubble, 192, 7, [this] { BubHelpBtnClick(); });
    QuiBtn = SortButton(quick, 224, 8, [this] { QuiBtnClick(); });
    QuiHelpBtn = HelpButton(quick, 224, 9, [this] { QuiHelpBtnClick(); });

    List1Label = new TLabel(this);
    List1Label->SetBounds(8, 80, 79, 13);
    List1Label->SetCaption("&Unsortierte Liste:");
    List1Label->SetFocusControl(ListBox1);
    List1Label->SetEnabled(false);

    List2Label = new TLabel(this);
    List2Label->SetBounds(352, 80, 67, 13);
    List2Label->SetCaption("S&ortierte Liste:");
    List2Label->SetFocusControl(ListBox2);
    List2Label->SetEnabled(false);

    ExitBtn = new TButton(this);
    ExitBtn->SetBounds(232, 288, 113, 25);
    ExitBtn->SetCaption("B&eenden");
    ExitBtn->SetTabOrder(12);
    ExitBtn->OnClick = [this] { ExitBtnClick(); };

    GroupBox1 = new TGroupBox(this);
    GroupBox1->SetBounds(8, 320, 561, 129);
    GroupBox1->SetTabOrder(14);
    // the frame shows no caption; a screen reader names the table it is read as
    GroupBox1->SetAccessibleName("Statistik");

    // The statistics table: a name column and three columns of numbers, each
    // right-aligned at the right edge of its stored bounds (257, 401 and 545).
    Label3 = HeaderCell("Vertauschungen", 164, 93, taRightJustify);
    StatLabel1 = NumberCell(254, 40);
    Label4 = NameCell(linear, 40, 48);
    Label5 = NameCell(ripple, 56, 49);
    StatLabel2 = NumberCell(254, 56);
    Label6 = NameCell(bubble, 72, 52);
    StatLabel3 = NumberCell(254, 72);
    Label7 = NameCell(quick, 88, 47);
    StatLabel4 = NumberCell(254, 88);
    Label8 = HeaderCell("Sortieralgorithmus", 8, 102, taLeftJustify);
    Label9 = HeaderCell("Benötigte Zeit (ms)", 293, 108, taRightJustify);
    TimeLabel1 = NumberCell(398, 40);
    TimeLabel2 = NumberCell(398, 56);
    TimeLabel3 = NumberCell(398, 72);
    TimeLabel4 = NumberCell(398, 88);
    Label10 = HeaderCell("Effizienz-Index", 461, 84, taRightJustify);
    EffLabel1 = NumberCell(542, 40);
    EffLabel2 = NumberCell(542, 56);
    EffLabel3 = NumberCell(542, 72);
    EffLabel4 = NumberCell(542, 88);

    btFuzzyHlp = HelpButton(fuzzy, 256, 11, [this] { btFuzzyHlpClick(); });
    btFuzzy = SortButton(fuzzy, 256, 10, [this] { btFuzzyClick(); });

    Label11 = NameCell(fuzzy, 104, 46);
    StatLabel5 = NumberCell(254, 104);
    TimeLabel5 = NumberCell(398, 104);
    EffLabel5 = NumberCell(542, 104);

    SortRows = {{
        {&linear, LinBtn, Label4, StatLabel1, TimeLabel1, EffLabel1, RipBtn},
        {&ripple, RipBtn, Label5, StatLabel2, TimeLabel2, EffLabel2, BubBtn},
        {&bubble, BubBtn, Label6, StatLabel3, TimeLabel3, EffLabel3, QuiBtn},
        {&quick, QuiBtn, Label7, StatLabel4, TimeLabel4, EffLabel4, btFuzzy},
        {&fuzzy, btFuzzy, Label11, StatLabel5, TimeLabel5, EffLabel5, StartBtn},
    }};

    // read cell by cell as the table it looks like: the headings, then a row for each sort
    std::vector<TLabel*> cells = {Label8, Label3, Label9, Label10};
    for (const TSortRow& row : SortRows)
        cells.insert(cells.end(), {row.NameLabel, row.StatLabel, row.TimeLabel, row.EffLabel});
    GroupBox1->ReadAsTable(4, cells);
}

// A list of the test values, empty and disabled until there is a list to show.
TListBox* TMainForm::ListBox(int left, int tabOrder)
{
    auto* list = new TListBox(this);
    list->SetBounds(left, 96, 217, 217);
    list->SetFont({.Name = "Fixedsys", .Height = -12});
    list->SetItemHeight(15);
    list->SetEnabled(false);
    list->SetTabOrder(tabOrder);
    return list;
}

// A sort button, named by its procedure with the first letter as its access key: usable
// only once there is a list to sort.
TButton* TMainForm::SortButton(const TAlgorithm& algorithm, int top, int tabOrder, TNotifyEvent onClick)
{
    auto* button = new TButton(this);
    button->SetBounds(232, top, 81, 25);
    button->SetCaption("&" + std::string(algorithm.Name) + " >");
    button->SetEnabled(false);
    button->SetTabOrder(tabOrder);
    button->OnClick = std::move(onClick);
    return button;
}

// The "?" beside a sort button; read aloud by what it explains, since "?" alone says little.
TButton* TMainForm::HelpButton(const TAlgorithm& algorithm, int top, int tabOrder, TNotifyEvent onClick)
{
    const std::string name(algorithm.Name);
    auto* button = new TButton(this);
    button->SetBounds(320, top, 25, 25);
    button->SetCaption("?");
    button->SetTabOrder(tabOrder);
    button->SetAccessibleName("Erklärung zu " + name);
    button->SetAccessibleDescription("Öffnet ein Fenster, das " + name + " erklärt.");
    button->OnClick = std::move(onClick);
    return button;
}

// A column heading of the statistics table, in bold.
TLabel* TMainForm::HeaderCell(const char* caption, int left, int width, TAlignment alignment)
{
    auto* label = new TLabel(GroupBox1);
    label->SetBounds(left, 16, width, CellHeight);
    label->SetFont({.Bold = true});
    label->SetAlignment(alignment);
    label->SetCaption(caption);
    return label;
}

// An algorithm's name at the start of its row.
TLabel* TMainForm::NameCell(const TAlgorithm& algorithm, int top, int width)
{
    auto* label = new TLabel(GroupBox1);
    label->SetBounds(8, top, width, CellHeight);
    label->SetCaption(algorithm.Name);
    return label;
}

// A number of the table, "-" until its algorithm has run; stored 3 wide, so its
// right edge is left + 3.
TLabel* TMainForm::NumberCell(int left, int top)
{
    auto* label = new TLabel(GroupBox1);
    label->SetBounds(left, top, 3, CellHeight);
    label->SetAlignment(taRightJustify);
    label->SetCaption("-");
    return label;
}

// ---------------------------------------------------------------------------
// Commands

void TMainForm::StartBtnClick()
{
    DisableControls();
    ListBox1->Items.Clear();
    ListBox2->Items.Clear();
    // the sorted list belongs to the old test list; its caption stays as the last sort left it
    ListBox2->SetEnabled(false);
    List2Label->SetEnabled(false);
    for (const TSortRow& row : SortRows) {
        for (TLabel* cell : {row.StatLabel, row.TimeLabel, row.EffLabel})
            cell->SetCaption("-");
    }

    List1Label->SetEnabled(true);
    const std::string caption = List1Label->Caption();
    List1Label->SetCaption("Unsortierte Liste wird erstellt...");
    List1Label->Update();
    BuildUnsortedList();
    for (std::size_t k = 1; k <= ListSize; ++k)
        ListBox1->Items.Add(FormatListLine(UnsortedList[k]));
    List1Label->SetCaption(caption);
    List1Label->Update();

    EnableControls();
    ListBox2->SetEnabled(false);
    List2Label->SetEnabled(false);
    LinBtn->SetDefault(true);
    // last, once the focus has moved on: the next button's name does not cut it off
    Announce("Unsortierte Liste mit " + std::to_string(ListSize) + " Zahlen erstellt.");
}

void TMainForm::SortBtnClick(const TSortRow& row)
{
    const std::string name(row.Algorithm->Name);
    DisableControls();
    List2Label->SetEnabled(true);
    List2Label->SetCaption("Liste wird mit " + name + " sortiert...");
    List2Label->Update();
    for (TLabel* cell : {row.StatLabel, row.TimeLabel, row.EffLabel}) {
        cell->SetCaption("Wird sortiert");
        cell->Update();
    }

    RunTimedSort(row.Algorithm->Procedure);
    row.TimeLabel->SetCaption(std::to_string(ElapsedMs));
    row.EffLabel->SetCaption(EfficiencyText(SwapCount, ElapsedMs, DecimalSeparator()));
    row.StatLabel->SetCaption(std::to_string(SwapCount));

    ShowSortedList();
    List2Label->SetCaption("S&ortierte Liste (" + name + " verwendet):");
    List2Label->Update();
    EnableControls();
    row.NextDefault->SetDefault(true);
    // the row just filled, in words; last, once the focus has moved on
    Announce(name + ": " + row.StatLabel->Caption() + " Vertauschungen, " + row.TimeLabel->Caption() +
             " ms, Effizienz-Index " + row.EffLabel->Caption() + ".");
}

void TMainForm::LinBtnClick()
{
    SortBtnClick(SortRows[0]);
}

void TMainForm::RipBtnClick()
{
    SortBtnClick(SortRows[1]);
}

void TMainForm::BubBtnClick()
{
    SortBtnClick(SortRows[2]);
}

void TMainForm::QuiBtnClick()
{
    SortBtnClick(SortRows[3]);
}

void TMainForm::btFuzzyClick()
{
    SortBtnClick(SortRows[4]);
}

void TMainForm::ExitBtnClick()
{
    // the message loop ends with the main window, and the program with it
    Close();
}

void TMainForm::DisableControls()
{
    // the lists and the buttons take no input, none is the default, and the hourglass is over the window
    BeginBusy();
}

void TMainForm::EnableControls()
{
    ListBox1->SetEnabled(true);
    ListBox2->SetEnabled(true);
    // the sort buttons, off until the first list; each command makes the button that
    // Enter clicks next the default itself
    for (const TSortRow& row : SortRows)
        row.Button->SetEnabled(true);
    // the other controls and the arrow come back, and input given while the window was busy is dropped
    EndBusy();
}

void TMainForm::ShowSortedList()
{
    List2Label->SetCaption("Sortierte Liste wird erstellt...");
    List2Label->Update();
    ListBox2->Items.Clear();
    for (std::size_t k = 1; k <= ListSize; ++k)
        ListBox2->Items.Add(FormatListLine(SortedList[k]));
}

// ---------------------------------------------------------------------------
// Info dialogs

void TMainForm::ShowInfo(TForm* dialog)
{
    dialog->SetPosition(poScreenCenter);
    dialog->ShowModal();
}

void TMainForm::LinHelpBtnClick()
{
    ShowInfo(LinearForm);
}

void TMainForm::RipHelpBtnClick()
{
    ShowInfo(RippleForm);
}

void TMainForm::BubHelpBtnClick()
{
    ShowInfo(BubbleForm);
}

void TMainForm::QuiHelpBtnClick()
{
    ShowInfo(QuickForm);
}

void TMainForm::btFuzzyHlpClick()
{
    ShowInfo(fmFuzzy);
}
