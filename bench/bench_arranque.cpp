// Start-up time: from the moment the process is started to the login window of the demo
// company being on screen, beside the same for a bare Qt window. Each measurement runs in a
// fresh child process; the child reports the wall-clock moment its window was exposed.
#include "Medicion.h"
#include "shell/frmLogin.h"
#include "ui/TApplication.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

// posix_spawn is handed this environment, so each child inherits the platform choice that main may
// set before spawning.
extern char** environ;

namespace {

// Wall-clock time, because the parent takes the start and the child takes the end in separate
// processes and their difference must come from one shared clock.
long long AhoraMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// Child role for "--login": it builds the application, opens the login form and waits until its
// window is exposed. It returns 1 if the form closed itself during Show or the window never
// appeared; it then prints nothing, and the parent stops.
int HijoLogin(int argc, char** argv) {
    QApplication app(argc, argv);
    Application->cTitle("Rizeveriroredo");
    TLogin* login = TForm::New<TLogin>(Application);
    login->Show();
    // lClosed is tested first, so there is no wait on the window of a form that has already
    // closed.
    if (login->lClosed() || !QTest::qWaitForWindowExposed(login->Widget()->window())) {
        std::fprintf(stderr, "el login no se mostró\n");
        return 1;
    }
    // The child's only stdout output; MideHijo reads exactly one number from the file that stdout
    // was redirected to.
    std::printf("%lld\n", AhoraMicros());
    return 0;
}

// Baseline child: a bare QWidget with no application code, so the ratio printed by main shows what
// the program adds to Qt's own start-up.
int HijoVacio(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget ventana;
    ventana.setWindowTitle("Vacia");
    ventana.resize(400, 320);
    ventana.show();
    if (!QTest::qWaitForWindowExposed(&ventana)) {
        return 1;
    }
    std::printf("%lld\n", AhoraMicros());
    return 0;
}

// Starts this program in `modo` and returns the milliseconds until its window was exposed.
double MideHijo(const char* programa, const char* modo) {
    // Every child writes to the same file. The spawn opens it with O_TRUNC, so a child that prints
    // nothing leaves it empty rather than holding a previous child's number.
    const std::string salida = (std::filesystem::temp_directory_path() / "rz-bench-hijo").string();
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    // The child's descriptor 1 is opened on that file before its program starts.
    posix_spawn_file_actions_addopen(&acciones, 1, salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    char* args[] = {const_cast<char*>(programa), const_cast<char*>(modo), nullptr};
    pid_t pid = 0;
    // Taken just before the spawn, so the span includes process creation, loading and Qt
    // initialisation.
    const long long inicio = AhoraMicros();
    if (posix_spawn(&pid, programa, &acciones, nullptr, args, environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    int estado = 0;
    // The file is read only after the child has exited, so its number is complete. Success is
    // judged by the file's content, not by the exit status.
    waitpid(pid, &estado, 0);
    posix_spawn_file_actions_destroy(&acciones);
    long long visible = 0;
    if (FILE* f = std::fopen(salida.c_str(), "r")) {
        if (std::fscanf(f, "%lld", &visible) != 1) {
            visible = 0;
        }
        std::fclose(f);
    }
    // Zero means the file was missing, empty or unreadable as a number.
    if (visible == 0) {
        std::fprintf(stderr, "el hijo %s no informó\n", modo);
        std::exit(1);
    }
    // Example: spawned at 1,000,000 µs and window exposed at 1,180,500 µs gives 180.5 ms.
    return static_cast<double>(visible - inicio) / 1000.0;
}

} // namespace

int main(int argc, char** argv) {
    // Offscreen is forced only when neither a platform nor an X display is set; the children
    // inherit the result.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The same executable is both the parent and the children; argv[1] picks the child role before
    // any parent work is done.
    if (argc > 1 && std::string(argv[1]) == "--login") {
        return HijoLogin(argc, argv);
    }
    if (argc > 1 && std::string(argv[1]) == "--vacia") {
        return HijoVacio(argc, argv);
    }

    // Created after the child dispatch, so only the parent makes the demo folder. Children inherit
    // it as their working folder and find config.ini there.
    const CarpetaDemo carpeta("arranque");

    // The running binary's resolved path, so the children run this same program.
    const std::string programa = std::filesystem::canonical("/proc/self/exe").string();
    constexpr int kVeces = 9;
    std::vector<double> login, vacia;
    // The two kinds of run are interleaved, so a drift in machine load affects both series alike.
    for (int i = 0; i < kVeces; ++i) {
        login.push_back(MideHijo(programa.c_str(), "--login"));
        vacia.push_back(MideHijo(programa.c_str(), "--vacia"));
    }
    const double mLogin = Mediana(login);
    const double mVacia = Mediana(vacia);
    // When the variable is unset, which happens only if DISPLAY was set at the start, the line
    // prints xcb.
    std::printf("plataforma: %s\n", qgetenv("QT_QPA_PLATFORM").isEmpty()
                                        ? "xcb"
                                        : qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("arranque hasta el login de la demo (mediana de %d): %.1f ms\n", kVeces, mLogin);
    std::printf("arranque hasta una ventana Qt vacía (mediana de %d): %.1f ms\n", kVeces, mVacia);
    // Example: 270 ms / 180 ms = 1.50, just within the goal.
    std::printf("razón login / ventana vacía: %.2f (meta <= 1.5)\n", mLogin / mVacia);
    return 0;
}
