#pragma once

#include "ui/TControl.h"

#include <string>

class BarraExploradora;
class TPanel;

// Vertical bar of captioned groups at the left of the main screens. AddItem adds a group;
// the panels made with the bar as parent hold the controls of each group, and each group's
// caption is drawn just above its panel.
class TExplorerBar : public TControl {
public:
    explicit TExplorerBar(TControl* oParent);

    void AddItem(const std::string& cCaption);

    // Called by a panel made on the bar.
    void AgregaPanel(TPanel* panel);

private:
    BarraExploradora* barra_;
};
