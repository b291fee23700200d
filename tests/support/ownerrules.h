#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

// While it lives, this thread (and every thread it starts) is held to the permission marks
// of files and folders as their owner is, also when the tests run as the administrator:
// the capabilities that pass over them (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH) leave the
// effective set, and come back at the end. So a folder without its owner's execute mark
// cannot be entered.
class OwnerRulesOnly
{
public:
    OwnerRulesOnly()
    {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = { m_saved[0], m_saved[1] };
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_active = ::syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~OwnerRulesOnly()
    {
        if (m_active)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    OwnerRulesOnly(const OwnerRulesOnly &) = delete;
    OwnerRulesOnly &operator=(const OwnerRulesOnly &) = delete;

    bool isActive() const { return m_active; }

private:
    __user_cap_header_struct m_header {};
    __user_cap_data_struct m_saved[2] {};
    bool m_active = false;
};

} // namespace testsupport
