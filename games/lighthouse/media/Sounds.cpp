#include "Sounds.h"

#include "Wave.h"

#include <cmath>
#include <numbers>

namespace lighthouse {

namespace {

constexpr double twoPi = 2.0 * std::numbers::pi;

std::vector<double> silence(double seconds) {
    return std::vector<double>(static_cast<std::size_t>(seconds * SampleRate), 0.0);
}

} // namespace

std::vector<double> ChurchBell() {
    // A bell's partials: hum, prime, minor third, fifth, nominal and two above, each with its
    // loudness and how many seconds it takes to fall to a third; the low ones ring longest.
    struct Partial {
        double Ratio;
        double Loudness;
        double Decay;
    };
    constexpr Partial partials[] = {{0.5, 0.30, 1.6},  {1.0, 0.35, 1.1}, {1.2, 0.20, 0.8},
                                    {1.5, 0.12, 0.6},  {2.0, 0.25, 0.5}, {2.66, 0.08, 0.3},
                                    {3.01, 0.06, 0.25}};
    constexpr double strike = 392.0; // the nominal's pitch is twice this
    std::vector<double> samples = silence(2.5);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double attack = std::min(1.0, t / 0.004);
        double value = 0.0;
        for (const Partial& partial : partials)
            value += partial.Loudness * std::exp(-t / partial.Decay) *
                     std::sin(twoPi * strike * partial.Ratio * t);
        samples[i] = 0.7 * attack * value;
    }
    return samples;
}

std::vector<double> BoatHorn() {
    constexpr double pitch = 98.0;  // G below the bass stave
    constexpr double beating = 0.7; // the second reed is a little sharp
    constexpr double length = 1.5;  // seconds of sound before the tail
    std::vector<double> samples = silence(1.8);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double swell = std::min(1.0, t / 0.12);
        const double fade = t < length ? 1.0 : std::exp(-(t - length) / 0.06);
        double value = 0.0;
        for (int harmonic = 1; harmonic <= 7; ++harmonic) {
            const double loudness = 1.0 / harmonic;
            value += loudness * (std::sin(twoPi * pitch * harmonic * t) +
                                 std::sin(twoPi * (pitch + beating) * harmonic * t));
        }
        // A soft clip gives the reed its rasp.
        samples[i] = 0.8 * swell * fade * std::tanh(0.9 * value);
    }
    return samples;
}

} // namespace lighthouse
