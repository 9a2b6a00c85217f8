#pragma once

#include "ui/TControl.h"
#include "ui/TMenuItem.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QMenuBar;

// The menu bar of a form, built in nesting order:
//     auto* oMenu = new TMenu(this);
//     oMenu->BeginMenu();                       // the bar
//     oMenu->AddItem("Archivo");
//     oMenu->BeginMenu();                       // the drop-down of "Archivo"
//     oMenu->AddItem("&Salir", [this](TMenuItem*, TMenu*) { Close(); });
//     oMenu->AddSeparator();
//     oMenu->EndMenu();
//     oMenu->EndMenu();
// An "&" in a caption marks the accelerator letter.
class TMenu : public TControl {
public:
    using Accion = std::function<void(TMenuItem*, TMenu*)>;

    explicit TMenu(TForm* oForm);
    ~TMenu() override;

    // Begins the bar, or the drop-down of the item added last.
    void BeginMenu();
    TMenuItem* AddItem(const std::string& cCaption, Accion accion = {});
    void AddSeparator();
    void EndMenu();

    const std::vector<std::unique_ptr<TMenuItem>>& aItems() const { return items_; }
    // The item with that caption ("&" ignored), or nullptr.
    TMenuItem* Item(const std::string& cCaption) const;

private:
    QWidget* Actual() const;

    QMenuBar* barra_;
    std::vector<QWidget*> abiertos_;
    std::vector<std::unique_ptr<TMenuItem>> items_;
};
