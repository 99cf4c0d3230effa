// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <initializer_list>

#ifdef __linux__
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

// While it lives, the calling thread obeys the access rights of files and folders even
// when the tests run as root (as they do in a container): root's powers to write and
// search anywhere are set aside, and given back at the end. Elsewhere it does nothing.
class PermissionsApply {
public:
    PermissionsApply()
    {
#ifdef __linux__
        if (::geteuid() != 0)
            return;
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            reduced[cap / 32].effective &= ~(1u << (cap % 32));
        m_active = ::syscall(SYS_capset, &m_header, reduced) == 0;
#endif
    }
    ~PermissionsApply()
    {
#ifdef __linux__
        if (m_active)
            ::syscall(SYS_capset, &m_header, m_saved);
#endif
    }
    PermissionsApply(const PermissionsApply &) = delete;
    PermissionsApply &operator=(const PermissionsApply &) = delete;

    // False when rights cannot be made to apply (root that cannot set its powers aside).
    bool applies() const
    {
#ifdef __linux__
        return ::geteuid() != 0 || m_active;
#else
        return true;
#endif
    }

private:
#ifdef __linux__
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
#endif
    bool m_active = false;
};
