// Each administrator action and screen opening, on the embedded engine with the large company
// (304 functions of 10 options, 200 companies, 2,000 cost centres, 10,000 accounts), run
// three times: as it is, and with a fixed wait added to each round trip to the database (0.5
// ms, an office network; 20 ms, a branch office over a VPN). For each it prints the round
// trips, the statements they carried (what one round trip each would have cost before
// statements travelled together) and the times:
//     accion: N idas y vueltas, M sentencias, T0 ms / T05 ms / T20 ms
// Goal: at most about 10 round trips an action, 15 a screen opening, and under 1 s at 20 ms.
#include "AvisosMudos.h"
#include "DatosGrandes.h"
#include "Medicion.h"
#include "base/Avisos.h"
#include "data/Enlace.h"
#include "data/TIni.h"
#include "screens/frmConfiguracion.h"
#include "screens/frmPerfiles.h"
#include "screens/frmUsuarios.h"
#include "shell/frmLogin.h"
#include "ui/TApplication.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// One measured action with its unmeasured setup and undo. main runs the three in that order for
// each of the three delays.
struct Caso {
    const char* nombre;
    std::function<void()> prepara; // not measured
    std::function<void()> accion;
    std::function<void()> deshace; // not measured: leaves the data as it found it
};

// Shows the form and processes events, so its loading and painting finish before it returns.
template <class Pantalla> Pantalla* Abre() {
    auto* p = TForm::New<Pantalla>(Application);
    p->Show();
    QApplication::processEvents();
    return p;
}

// Closing is followed by processEvents, so the forms are gone before the next setup.
void CierraTodo() {
    Application->CierraTodo();
    QApplication::processEvents();
}

// Sets the box and fires the event the caller names, because some boxes react to OnClick and
// others to OnChange.
void Marca(TCheckBox* casilla, bool valor, Evento<TControl*>& evento) {
    casilla->lChecked(valor);
    evento.Dispara(casilla);
}

// Runs SQL outside the screens through a fresh connection object. Conexion() is called first so
// the link is open before Ejecuta.
void Ejecuta(const std::string& sql) {
    clsConexion cnx;
    cnx.Conexion();
    cnx.Ejecuta(sql);
}

void Pulsa(TButton* boton) {
    boton->OnClick.Dispara(boton);
}

// p and u are static so the capture-free lambdas can reach the screen a setup opened; each setup
// assigns them again before its action runs.
std::vector<Caso> Casos() {
    static TPerfiles* p = nullptr;
    static TUsuarios* u = nullptr;
    const auto abrePerfiles = [] { p = Abre<TPerfiles>(); };
    const auto abreUsuarios = [] { u = Abre<TUsuarios>(); };
    const auto nada = [] {};
    return {
        {"abrir Perfiles", nada, abrePerfiles, CierraTodo},
        {"abrir Usuarios", nada, abreUsuarios, CierraTodo},
        {"abrir Configuración", nada, [] { Abre<TConfig>(); }, CierraTodo},
        {"abrir Usuarios al entrar (revisión de la cuenta incluida)",
         [] {
             // The user and password are filled in during setup; only pressing Entrar is timed.
             auto* login = Abre<TLogin>();
             login->txtUsuario->Value(DemoEmpresa::kUsuario);
             login->txtPassword->Value(DemoEmpresa::kClave);
         },
         [] {
             // The login is found among the open forms instead of through a kept pointer; each
             // TLogin found is pressed.
             for (TForm* f : Application->aForms()) {
                 if (auto* login = dynamic_cast<TLogin*>(f)) {
                     Pulsa(login->btnEntrar);
                 }
             }
         },
         CierraTodo},
        {"Perfiles: elegir otro perfil", abrePerfiles, [] { p->arrayPerfiles->GoTo(2); },
         CierraTodo},
        {"Perfiles: \"Marcar Todas\" las funciones", abrePerfiles,
         [] { Marca(p->chkFunciones, true, p->chkFunciones->OnClick); },
         [] {
             // The marks are cleared before closing, so the next round starts unmarked.
             Marca(p->chkFunciones, false, p->chkFunciones->OnClick);
             CierraTodo();
         }},
        {"Perfiles: quitar \"Marcar Todas\" las funciones",
         [&] {
             // Setup marks every function, so the timed action is only the clearing.
             abrePerfiles();
             Marca(p->chkFunciones, true, p->chkFunciones->OnClick);
         },
         [] { Marca(p->chkFunciones, false, p->chkFunciones->OnClick); }, CierraTodo},
        {"Perfiles: \"Marcar Todas\" las opciones", abrePerfiles,
         [] { Marca(p->chkOpciones, true, p->chkOpciones->OnChange); },
         [] {
             Marca(p->chkOpciones, false, p->chkOpciones->OnChange);
             CierraTodo();
         }},
        {"Perfiles: guardar 200 empresas",
         [&] {
             // All 200 companies are marked outside the timing; only the save is measured.
             abrePerfiles();
             Marca(p->chkEmpresas, true, p->chkEmpresas->OnChange);
         },
         [] { Pulsa(p->btnGuardarEmpresas); }, CierraTodo},
        {"Perfiles: guardar 2000 centros",
         [&] {
             // All 2000 centres are marked outside the timing; only the save is measured.
             abrePerfiles();
             Marca(p->chkCentros, true, p->chkCentros->OnChange);
         },
         [] { Pulsa(p->btnGuardarCentros); }, CierraTodo},
        {"Perfiles: guardar el perfil",
         [&] {
             abrePerfiles();
             // The description is changed so the save has something to write.
             p->txtDescripcion->Value("CAPTURISTA DE NÓMINA");
         },
         [] { Pulsa(p->btnGuardar); }, CierraTodo},
        {"Perfiles: guardar un perfil nuevo",
         [&] {
             abrePerfiles();
             Pulsa(p->btnNuevo);
             // The undo step deletes by this description, so each round creates the profile again.
             p->txtDescripcion->Value("PERFIL DE PRUEBA");
         },
         [] { Pulsa(p->btnGuardar); },
         [] {
             CierraTodo();
             // Removes the new profile, so the next round's save inserts it again.
             Ejecuta("delete from perfiles where descripcion = 'PERFIL DE PRUEBA'");
         }},
        {"Perfiles: borrar un perfil con sus permisos",
         [&] {
             // Inserted directly on each round, because the action deletes it. The confirmation is
             // answered yes by the AvisosMudos built with true.
             Ejecuta("insert into perfiles values ('PERFIL DE PRUEBA', 'NOM', '{1,2}', '{}', "
                     "'S', 'N')");
             abrePerfiles();
             // Moves to the last row of the profile list; the action deletes the profile selected
             // there.
             p->arrayPerfiles->GoBottom();
             // Every function is marked, so the profile being deleted has permissions to delete
             // with it.
             Marca(p->chkFunciones, true, p->chkFunciones->OnClick);
         },
         [] { Pulsa(p->btnborrar); }, CierraTodo},
        {"Usuarios: elegir otra cuenta", abreUsuarios, [] { u->arrEmpleados->GoTo(3); },
         CierraTodo},
        {"Usuarios: guardar una cuenta nueva",
         [&] {
             abreUsuarios();
             Pulsa(u->btnNuevoU);
             u->txtUsuario->Value("nueva");
             u->txtDescripcion->Value("CUENTA NUEVA");
             u->txtPassword->Value("clave77");
             // The confirmation matches the password, so the save is not stopped by a mismatch.
             u->txtConfirmacion->Value("clave77");
         },
         [] { Pulsa(u->btnGuardarU); },
         [] {
             CierraTodo();
             // Removes 'nueva' from the three tables the save touches, so the next round can
             // create it again.
             for (const char* tabla : {"usuarios", "hpwd", "perfil_usuarios"}) {
                 Ejecuta(std::string("delete from ") + tabla + " where usuario = 'nueva'");
             }
         }},
        {"Usuarios: borrar una cuenta",
         [&] {
             // The account the action deletes, inserted again on each round.
             Ejecuta("insert into usuarios values ('aaborrar', 'SE BORRA', 'x', getdate())");
             abreUsuarios();
             const ArrayBrwFilas filas = u->arrEmpleados->aArrayData();
             for (std::size_t i = 0; i < filas.size(); ++i) {
                 if (filas[i][0].Texto() == "aaborrar") {
                     // GoTo counts rows from 1: a match at index 0 gives GoTo(1). If no row
                     // matches, the selection stays where it was.
                     u->arrEmpleados->GoTo(static_cast<int>(i) + 1);
                 }
             }
         },
         [] { Pulsa(u->btnBorrarU); }, CierraTodo},
        {"Usuarios: asignar un perfil",
         [&] {
             abreUsuarios();
             u->arrEmpleados->GoTo(3);
         },
         [] { Pulsa(u->btnAgregarP); },
         [] {
             CierraTodo();
             // Removes every assignment for accounts starting with usr, so the next round assigns
             // the profile again.
             Ejecuta("delete from perfil_usuarios where usuario like 'usr%'");
         }},
        {"Configuración: guardar la política", [] { Abre<TConfig>(); },
         [] {
             for (TForm* f : Application->aForms()) {
                 if (auto* c = dynamic_cast<TConfig*>(f)) {
                     // Presses save on each open TConfig found among the forms.
                     Pulsa(c->BtnGuardar);
                 }
             }
         },
         CierraTodo},
    };
}

// Trip and statement counts are overwritten each round, so they are the 20 ms round's. ms holds
// one time per delay.
struct Medida {
    long viajes = 0;
    long sentencias = 0;
    double ms[3] = {0, 0, 0};
};

} // namespace

int main(int argc, char** argv) {
    OffscreenPorOmision();
    QApplication app(argc, argv);
    Application->cTitle("Rizeveriroredo");
    AvisosMudos avisos(true); // "¿Seguro que desea eliminar...?": sí
    Avisos* const anteriores = Avisos::Instala(&avisos);
    const CarpetaDemo carpeta("red");
    // The screens open as the demo user.
    TIni("config.ini").SetEntry("VARIABLES", "Usuario", DemoEmpresa::kUsuario);
    // Short-circuit: the accounts are filled only if the catalogues were.
    if (!DatosGrandes::LlenaCatalogos() || !DatosGrandes::LlenaCuentas()) {
        std::fprintf(stderr, "no se pudieron llenar los datos\n");
        return 1;
    }

    // No wait, an office network, and a branch office over a VPN, in that order.
    const std::chrono::microseconds retrasos[] = {0us, 500us, 20ms};
    bool meta = true;
    std::printf("Idas y vueltas a la base por acción; tiempos sin retraso / con 0,5 ms / con "
                "20 ms por ida y vuelta\n");
    for (const Caso& c : Casos()) {
        Medida m;
        for (int i = 0; i < 3; ++i) {
            // Setup runs before the delay is set, so it carries no wait.
            c.prepara();
            // The wait applies only around the action; it is reset to zero before the undo.
            Enlace::RetrasoPorViaje(retrasos[i]);
            // Counters are read before the action; the deltas below count only its trips and
            // statements.
            const long viajes = Enlace::Viajes();
            const long sentencias = Enlace::Sentencias();
            m.ms[i] = MideConEventos(c.accion);
            m.viajes = Enlace::Viajes() - viajes;
            m.sentencias = Enlace::Sentencias() - sentencias;
            Enlace::RetrasoPorViaje(0us);
            c.deshace();
        }
        // Openings are recognised by the "abrir" prefix of the name. Example: "abrir Perfiles" may
        // use 15 trips, "Perfiles: guardar el perfil" only 10.
        const bool apertura = std::string(c.nombre).rfind("abrir", 0) == 0;
        // Example: 12 trips and 800 ms at 20 ms pass for an opening but fail for any other action.
        const bool cumple = m.viajes <= (apertura ? 15 : 10) && m.ms[2] < 1000;
        meta = meta && cumple;
        std::printf("%s: %ld idas y vueltas, %ld sentencias, %.0f ms / %.0f ms / %.0f ms%s\n",
                    c.nombre, m.viajes, m.sentencias, m.ms[0], m.ms[1], m.ms[2],
                    cumple ? "" : "  (META NO CUMPLIDA)");
    }
    Avisos::Instala(anteriores);
    if (avisos.stop > 0) {
        std::fprintf(stderr, "hubo mensajes de error\n");
        return 1;
    }
    // Exit code 1 after any error message, 2 when any case missed its goal, otherwise 0.
    return meta ? 0 : 2;
}
