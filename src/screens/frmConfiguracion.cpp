#include "screens/frmConfiguracion.h"

#include "data/AnchosBD.h"
#include "data/ErrorBD.h"
#include "data/RecordSet.h"
#include "ui/Colores.h"
#include "ui/Maqueta.h"
#include "ui/Mensajes.h"

#include <cmath>
#include <string>

namespace {

TLabel* Etiqueta(TControl* padre, int top, int width, const std::string& texto) {
    return Maqueta::Etiqueta(padre, {24, top, width, 14}, texto);
}

TEdit* CajaNumerica(TControl* padre, int top, int digitos) {
    auto* caja = new TEdit(padre);
    caja->SetBounds(164, top, 42, 20);
    caja->lNumeric(true);
    caja->lAutoSelect(true);
    caja->nMaxLength(digitos);
    return caja;
}

// The values the policy may take. A password must stay valid at least one day (0 would make
// every new password expired at once), and at most ten years; length and digits fit the
// password column; the reuse depth and warning days stay within what an administrator means.
struct Rango {
    long long minimo;
    long long maximo;
};
constexpr Rango kVigencia{1, 3650};
constexpr Rango kLongitud{0, AnchosBD::kPassword};
constexpr Rango kRotacion{0, 24};
constexpr Rango kNumeros{0, AnchosBD::kPassword};
constexpr Rango kAviso{0, 365};

int Digitos(const Rango& r) {
    return static_cast<int>(std::to_string(r.maximo).size());
}

TBtnBmp* Boton(TControl* padre, int left, const std::string& texto, const std::string& bitmap) {
    return Maqueta::Boton(padre, {left, 180, 90, 35}, texto, bitmap);
}

// A stored policy number as a field shows it: a whole number without blanks. One that does
// not fit in five digits is shown whole, so that saving the screen does not change it.
std::string Entero(const Valor& valor) {
    return std::to_string(std::llround(valor.Numero()));
}

// The number a field holds, for comparisons (0 when empty).
long long ValorDe(const TEdit* caja) {
    return Valor(caja->Value()).Entero();
}

bool SoloDigitos(const std::string& texto) {
    return !texto.empty() && texto.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

void TConfig::CreateForm() {
    TForm::CreateForm();
    SetBounds(455, 207, 269, 260);
    cText("Configuración");
    oFont(TFont::Create("MS Sans Serif", 8, 0, 400));
    nClrPane(kBlanco);
    nClientWidth(261);
    nClientHeight(226);
    lCloseBox(false);
    lMinimizeBox(false);
    lMaximizeBox(false);
    nMaxWidth(280);
    nMaxHeight(260);
    OnInitialize(this, &TConfig::FormInitialize);
    Create();

    oGroupBox1 = new TGroupBox(this);
    oGroupBox1->SetBounds(12, 12, 234, 154);
    oGroupBox1->cText("PASSWORD");
    oGroupBox1->Create("oGroupBox1");

    oLabel1 = Etiqueta(oGroupBox1, 28, 81, "Dias de Vigencia");
    oLabel1->Create("oLabel1");
    txtVigencia = CajaNumerica(oGroupBox1, 28, Digitos(kVigencia));
    txtVigencia->Create("txtVigencia");

    oLabel2 = Etiqueta(oGroupBox1, 52, 42, "Longitud");
    oLabel2->Create("oLabel2");
    txtLongitud = CajaNumerica(oGroupBox1, 52, Digitos(kLongitud));
    txtLongitud->Create("txtLongitud");

    oLabel3 = Etiqueta(oGroupBox1, 76, 44, "Rotación");
    oLabel3->Create("oLabel3");
    txtRotacion = CajaNumerica(oGroupBox1, 76, Digitos(kRotacion));
    txtRotacion->Create("txtRotacion");

    oLabel4 = Etiqueta(oGroupBox1, 100, 100, "Numeros Requeridos");
    oLabel4->Create("oLabel4");
    txtNumeros = CajaNumerica(oGroupBox1, 100, Digitos(kNumeros));
    txtNumeros->OnExit(this, &TConfig::txtNumerosExit);
    txtNumeros->Create("txtNumeros");

    oLabel5 = Etiqueta(oGroupBox1, 124, 66, "Dias de Aviso");
    oLabel5->Create("oLabel5");
    txtAviso = CajaNumerica(oGroupBox1, 124, Digitos(kAviso));
    txtAviso->OnExit(this, &TConfig::txtNumerosExit);
    txtAviso->Create("txtAviso");

    BtnGuardar = Boton(this, 32, "Guardar", "disco");
    BtnGuardar->OnClick(this, &TConfig::BtnGuardarClick);
    BtnGuardar->Create("BtnGuardar");

    btnSalir = Boton(this, 136, "Salir", "salir");
    btnSalir->OnClick(this, &TConfig::btnSalirClick);
    btnSalir->Create("btnSalir");
}

void TConfig::FormInitialize(TControl*) {
    CNX = std::make_unique<clsConexion>();
    CargaDatos();
}

void TConfig::CargaDatos() {
    RecordSet oRs;
    oRs.ActiveConnection(CNX->Conexion());
    oRs.Open(" Select * from ctrl_usuarios ");
    TEdit* const campos[] = {txtVigencia, txtLongitud, txtRotacion, txtNumeros, txtAviso};
    int posicion = 0;
    for (TEdit* campo : campos) {
        campo->Value(oRs.Eof() ? "0" : Entero(oRs.Fields(posicion).Value));
        ++posicion;
    }
    oRs.Close();
}

bool TConfig::HayPolitica() {
    RecordSet oRs;
    oRs.ActiveConnection(CNX->Conexion());
    oRs.Open(" Select * from ctrl_usuarios ");
    const bool hay = !oRs.Eof();
    oRs.Close();
    return hay;
}

void TConfig::BtnGuardarClick(TControl*) {
    struct CampoPolitica {
        TEdit* caja;
        TLabel* etiqueta;
        Rango rango;
    };
    const CampoPolitica campos[] = {{txtVigencia, oLabel1, kVigencia},
                                    {txtLongitud, oLabel2, kLongitud},
                                    {txtRotacion, oLabel3, kRotacion},
                                    {txtNumeros, oLabel4, kNumeros},
                                    {txtAviso, oLabel5, kAviso}};
    // The texts go into the statement unquoted: anything but digits would break it (or
    // change it), and the database would refuse it without a word to the user.
    for (const CampoPolitica& campo : campos) {
        const std::string texto = campo.caja->Value();
        if (texto.empty()) {
            MsgInfo("Debe indicar un valor en " + campo.etiqueta->cText() + ".");
            campo.caja->SetFocus();
            return;
        }
        if (!SoloDigitos(texto)) {
            MsgInfo("El valor de " + campo.etiqueta->cText() + " debe ser un número entero.");
            campo.caja->SetFocus();
            return;
        }
        // Digits only, so the length bounds the number before it is read.
        const long long n = texto.size() > 18 ? campo.rango.maximo + 1 : ValorDe(campo.caja);
        if (n < campo.rango.minimo || n > campo.rango.maximo) {
            MsgInfo("Debe indicar un valor entre " + std::to_string(campo.rango.minimo) + " y " +
                    std::to_string(campo.rango.maximo) + " en " + campo.etiqueta->cText() + ".");
            campo.caja->SetFocus();
            return;
        }
    }

    std::string sql;
    try {
        // The update sets the one row there is; without it the policy is created, or it
        // would never be stored.
        if (HayPolitica()) {
            sql = "update ctrl_usuarios set  dias_vigencia=" + txtVigencia->Value() + "," +
                  " longitud_password=" + txtLongitud->Value() + "," +
                  " rotacion_password=" + txtRotacion->Value() + "," +
                  " requiere_numeros=" + txtNumeros->Value() + "," +
                  " dias_aviso=" + txtAviso->Value();
        } else {
            sql = "insert into ctrl_usuarios values (" + txtVigencia->Value() + ", " +
                  txtLongitud->Value() + ", " + txtRotacion->Value() + ", " + txtNumeros->Value() +
                  ", " + txtAviso->Value() + ")";
        }
    } catch (const ErrorBD& e) {
        MsgStop("Los datos no se guardaron.\r\n" + e.Descripcion());
        return;
    }
    if (!CNX->Ejecuta(sql)) {
        MsgStop("Los datos no se guardaron.\r\n" + CNX->UltimoError());
        return;
    }
    MsgInfo("Datos Guardados");
    if (objUsuario) {
        objUsuario->Bitacora("C", "C1");
    }
}

void TConfig::btnSalirClick(TControl*) {
    Close();
}

void TConfig::txtNumerosExit(TControl*) {
    if (ValorDe(txtNumeros) > ValorDe(txtLongitud)) {
        MsgInfo("Los números requeridos exceden la longitud mínima del password.");
    }
}
