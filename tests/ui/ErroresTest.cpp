/*
 * Checks the handling of an exception thrown by an event handler or by a form's initialization. It
 * covers the error log written, the recorded error window, and what each answer of that window
 * does. Each test builds its buttons on its own test form, and the handler counts its calls in
 * llamadas.
 */
#include "FormaPrueba.h"
#include "PruebaFormas.h"
#include "ui/TButton.h"

#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// Reads the whole file as text; the result is empty when the file can't be opened.
std::string Lee(const std::filesystem::path& ruta) {
    std::ifstream archivo(ruta);
    std::stringstream texto;
    texto << archivo.rdbuf();
    return texto.str();
}

class Errores : public PruebaFormas {
protected:
    // A button whose handler throws the first `fallos` times it runs.
    TButton* BotonQueFalla(int fallos) {
        auto* boton = new TButton(forma);
        boton->SetBounds(10, 10, 80, 25);
        boton->OnClick = [this, fallos](TControl*) {
            // With fallos 1, the first call throws and the second returns normally.
            if (++llamadas <= fallos) {
                throw std::runtime_error("índice fuera de rango");
            }
        };
        return boton;
    }

    FormaPrueba* forma = FormaPrueba::New();
    int llamadas = 0;
};

} // namespace

TEST_F(Errores, UnErrorNoAtrapadoEscribeErrorLogYSeIgnora) {
    // A log left from before, which the new one must replace.
    std::ofstream(carpeta.Ruta() / "Error.log") << "contenido anterior";
    TButton* boton = BotonQueFalla(1);
    forma->Show();

    QTest::mouseClick(boton->Widget(), Qt::LeftButton);

    std::string log = Lee(carpeta.Ruta() / "Error.log");
    EXPECT_EQ(log.find("contenido anterior"), std::string::npos);
    EXPECT_NE(log.find("std::runtime_error: índice fuera de rango"), std::string::npos);
    for (const char* parte : {"Pila de llamadas:", "Entorno:", "Programa:", "Carpeta de trabajo:",
                              "Sistema:", "Qt:", "Usuario:", "Fecha y hora:"}) {
        EXPECT_NE(log.find(parte), std::string::npos) << parte;
    }
    ASSERT_EQ(dialogos.errores.size(), 1u);
    EXPECT_NE(dialogos.errores[0].find("índice fuera de rango"), std::string::npos);
    EXPECT_TRUE(forma->lVisible()); // ignored: the program goes on
}

TEST_F(Errores, ReintentarVuelveACorrerElManejador) {
    TButton* boton = BotonQueFalla(1);
    dialogos.respuestasError = {ManejadorErrores::Respuesta::Reintentar};
    forma->Show();

    QTest::mouseClick(boton->Widget(), Qt::LeftButton);

    // Reintentar runs the handler again at once: two calls, one error window.
    EXPECT_EQ(llamadas, 2);
    EXPECT_EQ(dialogos.errores.size(), 1u);
}

TEST_F(Errores, SalirCierraTodosLosFormularios) {
    TButton* boton = BotonQueFalla(1);
    dialogos.respuestasError = {ManejadorErrores::Respuesta::Salir};
    forma->Show();
    // The click is queued so it happens inside Run; Salir closes every form and Run returns with
    // none left.
    QTimer::singleShot(0, [boton] { QTest::mouseClick(boton->Widget(), Qt::LeftButton); });

    Application->Run();

    EXPECT_TRUE(Application->aForms().empty());
}

TEST_F(Errores, UnErrorEnLaInicializacionNoImpideElFormulario) {
    // The initializer throws while the form is made; the error is logged and the form still comes
    // back and can be shown.
    FormaPrueba* otra =
        FormaPrueba::New([](FormaPrueba*) { throw std::logic_error("sin conexión"); });

    EXPECT_NE(Lee(carpeta.Ruta() / "Error.log").find("sin conexión"), std::string::npos);
    otra->Show();
    EXPECT_TRUE(otra->lVisible());
}
