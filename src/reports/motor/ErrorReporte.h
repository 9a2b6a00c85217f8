#pragma once

#include <stdexcept>
#include <string>

// Why a report cannot be produced, worded for the person who asked for it. The viewer shows
// the text in place of the preview.
class ErrorReporte : public std::runtime_error {
public:
    explicit ErrorReporte(const std::string& mensaje);
};
