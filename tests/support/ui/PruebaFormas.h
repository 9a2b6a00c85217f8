#pragma once

#include "AvisosGrabados.h"
#include "CarpetaTemporal.h"
#include "DialogosGrabados.h"
#include "ui/TApplication.h"

#include <gtest/gtest.h>

// Forms under Qt's offscreen platform, in a fresh working folder, with messages and system
// dialogs recorded instead of shown. Every form left open is destroyed after the test.
class PruebaFormas : public testing::Test {
protected:
    PruebaFormas();
    ~PruebaFormas() override;

    // Lets the event loop run what is pending, deferred destruction of closed forms included.
    static void Procesa();

    // Made first, so its real dialogs are what the recorders replace and later restore.
    TApplication& aplicacion;
    CarpetaTemporal carpeta;
    AvisosGrabados avisos;
    DialogosGrabados dialogos;
};
