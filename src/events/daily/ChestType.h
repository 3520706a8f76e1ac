#pragma once

namespace radever {

/// A month's chests: at 10 days won, at 20, and at all of them. The numbers are stored.
enum class ChestType { Bronze, Silver, Gold };

}  // namespace radever
