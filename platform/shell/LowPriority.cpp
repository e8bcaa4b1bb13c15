/*
 * Lowers the calling thread to nice 19 and later sets back the value it had, after checking that
 * the kernel will allow the return. The calls act on gettid(), so restore() or the destructor must
 * run on the thread that ran the constructor.
 */
#include "platform/shell/LowPriority.h"

#include <cerrno>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace qvr::shell {

namespace {
namespace THIS_FILE {

// The nice value of the "idle" class of the long jobs.
constexpr int kIdleNice = 19;

bool hasSysNice()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    // CAP_SYS_NICE is 23, so this tests bit 23 of word 0.
    return (data[CAP_SYS_NICE / 32].effective & (1u << (CAP_SYS_NICE % 32))) != 0;
}

} // namespace THIS_FILE
} // namespace

int currentNice()
{
    errno = 0;
    // -1 is also a valid nice value, so only errno, cleared beforehand, tells a failure.
    const int nice = getpriority(PRIO_PROCESS, gettid());
    return errno == 0 ? nice : 0;
}

bool mayRaisePriorityTo(int nice)
{
    if (THIS_FILE::hasSysNice())
        return true;
    // RLIMIT_NICE allows nice values down to 20 - limit.
    rlimit limit{};
    if (getrlimit(RLIMIT_NICE, &limit) != 0)
        return false;
    // Nice 0 needs a limit of at least 20, nice 5 only 15.
    return limit.rlim_cur == RLIM_INFINITY || rlim_t(20 - nice) <= limit.rlim_cur;
}

LowPriority::LowPriority(bool lower)
{
    if (!lower)
        return;
    const int current = currentNice();
    if (current >= THIS_FILE::kIdleNice || !mayRaisePriorityTo(current))
        return;
    if (setpriority(PRIO_PROCESS, gettid(), THIS_FILE::kIdleNice) == 0) {
        m_previous = current;
        m_lowered = true;
    }
}

LowPriority::~LowPriority()
{
    restore();
}

void LowPriority::restore()
{
    if (!m_lowered)
        return;
    setpriority(PRIO_PROCESS, gettid(), m_previous);
    m_lowered = false;
}

} // namespace qvr::shell
