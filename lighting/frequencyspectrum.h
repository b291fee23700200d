#pragma once

#include <QMetaType>
#include <QVector>

// The result of one spectrum analysis: one element per FFT bin. Only the bins the analysis
// fills carry a frequency; the others stay at zero.
class FrequencySpectrum
{
public:
    struct Element
    {
        double frequency = 0.0; // Hz
        double amplitude = 0.0; // 0.0 .. 1.0
        double phase = 0.0; // always 0.0
        bool clipped = false; // the amplitude was above 1.0 before it was clamped
    };

    explicit FrequencySpectrum(int numPoints = 0)
        : m_elements(numPoints)
    {
    }

    void reset() { m_elements.fill(Element()); }
    int count() const { return m_elements.count(); }
    Element &operator[](int index) { return m_elements[index]; }
    const Element &operator[](int index) const { return m_elements[index]; }

    QVector<Element>::const_iterator begin() const { return m_elements.cbegin(); }
    QVector<Element>::const_iterator end() const { return m_elements.cend(); }

private:
    QVector<Element> m_elements;
};

Q_DECLARE_METATYPE(FrequencySpectrum)
