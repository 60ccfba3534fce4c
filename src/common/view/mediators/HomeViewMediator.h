#pragma once

#include "common/view/components/screens/HomeView.h"
#include "common/view/mediators/MenuMediator.h"

namespace tavik {

/// Puts the saved sound state and language in force, and opens the screens that the buttons lead to.
class HomeViewMediator : public MenuMediator<HomeView> {
public:
    using MenuMediator::MenuMediator;
    void onRegister() override;
};

} // namespace tavik
