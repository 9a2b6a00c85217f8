#pragma once

#include "base/Avisos.h"

#include <cstdio>
#include <string>

// Messages counted, not shown (a dialog would wait for a person); an error is also printed.
// A question gets the answer given at construction.
class AvisosMudos final : public Avisos {
public:
    explicit AvisosMudos(bool respuesta = false) : respuesta_(respuesta) {}

    void Info(const std::string&, const std::string&) override { ++info; }
    void Stop(const std::string& texto, const std::string&) override {
        ++stop;
        std::fprintf(stderr, "mensaje de error: %s\n", texto.c_str());
    }
    bool NoYes(const std::string&, const std::string&) override { return respuesta_; }

    int info = 0;
    int stop = 0;

private:
    bool respuesta_;
};
