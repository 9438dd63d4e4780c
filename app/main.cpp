// sortdemo: starts the application, creates its forms and runs until the main
// window closes.
#include "forms/MainFrm.h"
#include "vcl/Forms.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    application.Initialize();
    application.SetTitle("Test der Effizienz von Sortierverfahren");
    QCoreApplication::setApplicationVersion(SORTDEMO_VERSION);
    application.SetIcon(":/icons/sortdemo.png");
    // the desktop entry gives the task bar the title and icon of the program
    application.SetDesktopEntry("io.github.sortdemo.SortDemo");
    application.CreateForm(MainForm);
    // The info dialogs are created here, right after MainForm and in this order:
    // LinearForm, RippleForm, BubbleForm, QuickForm, fmFuzzy.
    return application.Run();
}
