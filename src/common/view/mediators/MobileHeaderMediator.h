#pragma once

#include "common/view/components/bars/MobileHeader.h"
#include "platform/bus/Mediator.h"

namespace tavik {

/// Keeps the header's two counters live.
class MobileHeaderMediator : public Mediator<MobileHeader> {
public:
    using Mediator::Mediator;
    void onRegister() override;
};

} // namespace tavik
