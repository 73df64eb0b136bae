/// Mesa keeps some memory for the life of the process and unloads its drivers before the leak checker looks, so the
/// checker can neither name nor suppress what it finds there. While one of these lives, what is allocated is not
/// reported: it guards the calls that set Mesa up (the video system, the context, the first compile and draw).
#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define SALON_LEAKS_CHECKED 1
#endif
#endif

namespace Engine::Gles {

class LeaksIgnored {
public:
#ifdef SALON_LEAKS_CHECKED
    LeaksIgnored() { __lsan_disable(); }
    ~LeaksIgnored() { __lsan_enable(); }
#else
    // Written out, so that a guard that does nothing is not taken for an unused variable.
    LeaksIgnored() {}
    ~LeaksIgnored() {}
#endif
    LeaksIgnored(const LeaksIgnored&) = delete;
    LeaksIgnored& operator=(const LeaksIgnored&) = delete;
};

}  // namespace Engine::Gles
