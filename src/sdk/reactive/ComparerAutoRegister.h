/// Installs the equality rules of the engine's value kinds for observable values, so that near-equal vectors and
/// colours count as no change. A start hook; the rules are read at every write, so its order does not matter.
#pragma once

namespace SDK::ComparerAutoRegister {

void AutoRegister();

}  // namespace SDK::ComparerAutoRegister
