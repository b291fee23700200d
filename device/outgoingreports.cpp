/*
 * Keeps one flat list of entries, each tagged with an owner, a part and a value. The report bytes
 * are not stored but recomputed on each request by scanning that list. add() and the remove calls
 * only edit the list. bitsOf() ORs together the values of one part, and for the two multimedia
 * parts it keeps only the entries whose high byte names the requested report byte. Key entries are
 * capped at MaxKeys, so the six-key report always has room for them.
 */
#include "outgoingreports.h"

#include <algorithm>
#include <cstring>

bool OutgoingReports::add(int owner, Part part, int value)
{
    if (part == Part::Key) {
        // Only Key entries are counted, so the other parts have no limit.
        const auto keys = std::count_if(m_entries.cbegin(), m_entries.cend(),
            [](const Entry &e) { return e.part == Part::Key; });
        if (keys >= MaxKeys)
            return false;
    }
    m_entries.append(Entry { owner, part, value });
    return true;
}

bool OutgoingReports::remove(int owner, Part part, int value)
{
    // Only the first matching entry is removed, so a duplicate that was added twice needs two
    // calls to remove().
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry &e = m_entries.at(i);
        if (e.owner == owner && e.part == part && e.value == value) {
            m_entries.removeAt(i);
            return true;
        }
    }
    return false;
}

void OutgoingReports::removeOwner(int owner)
{
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                        [&](const Entry &e) { return e.owner == owner; }),
        m_entries.end());
}

void OutgoingReports::removeEverywhere(Part part, int value)
{
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                        [&](const Entry &e) { return e.part == part && e.value == value; }),
        m_entries.end());
}

void OutgoingReports::removeAll(Part part)
{
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                        [&](const Entry &e) { return e.part == part; }),
        m_entries.end());
}

unsigned char OutgoingReports::bitsOf(Part part, int byte) const
{
    unsigned bits = 0;
    for (const Entry &e : m_entries) {
        if (e.part != part)
            continue;
        switch (part) {
        case Part::Modifier:
            // The value's low three bits pick the bit. For example, value 1 gives 0x02.
            bits |= 1u << (e.value & 7);
            break;
        case Part::Media:
        case Part::HostMedia:
            // For example, mediaValue(1, 0x04) is 0x104, which counts only when byte 1 is asked
            // for and then contributes 0x04.
            if ((e.value >> 8) == byte)
                bits |= unsigned(e.value) & 0xFFu;
            break;
        default:
            bits |= unsigned(e.value) & 0xFFu;
            break;
        }
    }
    return static_cast<unsigned char>(bits);
}

void OutgoingReports::sixKeys(unsigned char out[8]) const
{
    std::memset(out, 0, 8);
    out[0] = modifiers();
    int slot = 2;
    // Byte 1 is reserved, so the usages start at byte 2. The check slot < 8 caps them at six, in
    // the order they were added.
    for (const Entry &e : m_entries)
        if (e.part == Part::Key && slot < 8)
            out[slot++] = static_cast<unsigned char>(e.value);
}

unsigned char OutgoingReports::modifiers() const
{
    return bitsOf(Part::Modifier);
}

unsigned char OutgoingReports::media(int byte) const
{
    return bitsOf(Part::Media, byte);
}

unsigned char OutgoingReports::hostMedia(int byte) const
{
    return bitsOf(Part::HostMedia, byte);
}

unsigned char OutgoingReports::mouseButtons() const
{
    return bitsOf(Part::MouseButton);
}

unsigned char OutgoingReports::hostMouse() const
{
    return bitsOf(Part::HostMouse);
}

unsigned char OutgoingReports::wheel() const
{
    // Up and down entries cancel out. For example, two up entries and one down entry sum to +1,
    // which gives 1.
    int sum = 0;
    for (const Entry &e : m_entries)
        if (e.part == Part::Wheel)
            sum += e.value;
    if (sum > 0)
        return 1;
    return sum < 0 ? 0xFF : 0;
}
