/*
 * Program entry: titles the application, shows the login form, runs the event loop.
 */
#include "shell/frmLogin.h"
#include "ui/TApplication.h"

int main() {
    Application->cTitle("Rizeveriroredo");
    TForm::New<TLogin>(Application)->Show();
    return Application->Run();
}
