// Inside the layer: what a form asks of the program it belongs to, which the application
// object answers while it exists. The forms never see this.
#pragma once

class TForm;

// The program as the forms see it. The application object stands behind it, so that the
// forms, a layer below the application, ask it without knowing it.
class TProgram {
public:
    // The main form, whose closing ends the program; null until the first form is created.
    virtual TForm* MainForm() const = 0;
    // Ends the message loop.
    virtual void Terminate() = 0;
    // Drops the input queued for the program but not yet delivered.
    virtual void DiscardPendingInput() = 0;

protected:
    ~TProgram() = default;
};

// The program, while an application object exists; null otherwise.
extern TProgram* Program;
