#pragma once

#include <QVector>

// The state behind the reports a device link answers with: the six-key report, the
// multimedia masks, the mouse keys and the bits of the device's own reports that the host
// takes over. Every entry belongs to an owner (a held key or button, a playing macro), so
// that a release takes out exactly what its press put in and nothing of anyone else's.
class OutgoingReports
{
public:
    enum class Part {
        Modifier, // value: modifier bit 0..7 (left Ctrl .. right GUI)
        Key, // value: key usage 1..255; at most six at a time
        Media, // value: mediaValue(byte, bit) of the multimedia report
        MouseButton, // value: button bit value (1, 2, 4, ... 128)
        Wheel, // value: +1 up, -1 down
        HostMedia, // value: mediaValue(byte, bit) of a device multimedia bit the host performs
        HostMouse, // value: bit value of a device mouse button the host performs
    };
    static constexpr int MaxKeys = 6;

    static int mediaValue(int byte, int bitValue) { return (byte << 8) | (bitValue & 0xFF); }

    // Adds an entry; false when a seventh key does not fit the report.
    bool add(int owner, Part part, int value);
    // Takes out one entry of the owner with that part and value; false when there is none.
    bool remove(int owner, Part part, int value);
    // Takes out every entry of the owner.
    void removeOwner(int owner);
    // Takes out every entry of that part and value, whoever put it in.
    void removeEverywhere(Part part, int value);
    // Takes out every entry of that part.
    void removeAll(Part part);
    // Whether an owner accepted by `isOwner` holds an entry of that part.
    template<typename Pred> bool holds(Part part, Pred isOwner) const
    {
        for (const Entry &e : m_entries)
            if (e.part == part && isOwner(e.owner))
                return true;
        return false;
    }
    void clear() { m_entries.clear(); }

    // Modifier byte, reserved byte, six usages (the keys in the order they came).
    void sixKeys(unsigned char out[8]) const;
    unsigned char modifiers() const;
    // Multimedia byte 0 media, 1 browser, 2 tools.
    unsigned char media(int byte) const;
    unsigned char hostMedia(int byte) const;
    unsigned char mouseButtons() const;
    unsigned char hostMouse() const;
    // The wheel byte: 1 up, 0xFF down, 0 when the held entries cancel out.
    unsigned char wheel() const;

private:
    struct Entry
    {
        int owner;
        Part part;
        int value;
    };
    unsigned char bitsOf(Part part, int byte = 0) const;

    QVector<Entry> m_entries;
};
