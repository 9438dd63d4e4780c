// sortdemo: starts the application, creates its forms and runs until the main
// window closes.
#include "forms/BubInfo.h"
#include "forms/FuzzInfo.h"
#include "forms/LinInfo.h"
#include "forms/MainFrm.h"
#include "forms/QuiInfo.h"
#include "forms/RipInfo.h"
#include "vcl/Application.h"

int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    application.Initialize();
    application.SetTitle("Test der Effizienz von Sortierverfahren");
    application.SetVersion(SORTDEMO_VERSION);
    application.SetIcon(":/icons/sortdemo.png");
    // the desktop entry gives the task bar the title and icon of the program
    application.SetDesktopEntry("io.github.sortdemo.SortDemo");
    application.CreateForm(MainForm);
    // the info dialogs, hidden until their "?" button opens them
    application.CreateForm(LinearForm);
    application.CreateForm(RippleForm);
    application.CreateForm(BubbleForm);
    application.CreateForm(QuickForm);
    application.CreateForm(fmFuzzy);
    return application.Run();
}
