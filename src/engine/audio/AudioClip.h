#pragma once

#include <memory>

namespace radever {

namespace platform {
class SoundClip;
}

/// A loaded sound; null is none. The catalogue gives the same clip for the same address.
using AudioClip = std::shared_ptr<platform::SoundClip>;

}  // namespace radever
