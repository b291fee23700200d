#pragma once

#include <memory>

// Real forward FFT of 4096 points, unscaled (no division by the length).
// Output layout of calculateFFT: entries 0..2048 are the real parts of bins 0..2048 and
// entry 2048 + i is the imaginary part of bin i for 0 < i < 2048 (bins 0 and 2048 have none).
class FFTRealWrapper
{
public:
    static constexpr int Points = 4096;

    FFTRealWrapper();
    ~FFTRealWrapper();
    FFTRealWrapper(const FFTRealWrapper &) = delete;
    FFTRealWrapper &operator=(const FFTRealWrapper &) = delete;

    // `in` and `out` hold Points entries each.
    void calculateFFT(float *out, const float *in);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
