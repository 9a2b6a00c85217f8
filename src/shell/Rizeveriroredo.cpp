#include "TApplication.h"
#include "frmLogin.h"

int main() {
    Application->cTitle("Rizeveriroredo");
    TForm::New<TLogin>(Application)->Show();
    return Application->Run();
}
