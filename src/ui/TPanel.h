#pragma once

#include "ui/TControl.h"

// A plain container. Panels made with an explorer bar as parent are the bodies of its
// groups, in the order the groups were added.
class TPanel : public TControl {
public:
    explicit TPanel(TControl* oParent);
};
