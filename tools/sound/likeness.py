"""How alike two sounds are to the ear: the shape of their spectrum, moment by moment.

Each sound becomes a picture of its opening, 40 bands on the mel scale by 10 ms steps, in decibels. Each step keeps
only its shape (the step's mean level is taken out) and silent steps are left blank, so that the picture shows the
timbre and the pitches and when they sound, but not how loud the sound was made. The likeness of two sounds is the
cosine of their pictures at the best offset within 50 ms; 1 is the same sound.

The bar, 0.75, lies well below what the ear takes for one sound: a sound and itself a semitone higher score 0.92 at
the median, and a sound and itself 5% slower never less than 0.94. Effects that are clearly their own score below 0.7.
"""

import subprocess

import numpy

RATE = 22050
STEP = RATE // 100  # 10 ms
WINDOW = 1024
BANDS = 40
FLOOR = 60  # decibels below the peak that count as silence
SILENT = 40  # a step whose loudest band lies this far below the peak is blank
SHIFT = 5  # steps either way that an onset may be off
BAR = 0.75


def samples(path, seconds, *effects):
    raw = subprocess.run(["sox", "-V1", path, "-t", "f32", "-r", str(RATE), "-c", "1", "-", *effects],
                         stdout=subprocess.PIPE, check=True).stdout
    return numpy.frombuffer(raw, dtype=numpy.float32)[:RATE * seconds]


def mel(hertz):
    return 2595 * numpy.log10(1 + hertz / 700)


def filter_bank():
    edges = 700 * (10 ** (numpy.linspace(mel(50), mel(10000), BANDS + 2) / 2595) - 1)
    bins = numpy.fft.rfftfreq(WINDOW, 1 / RATE)
    bank = numpy.zeros((BANDS, len(bins)))
    for band in range(BANDS):
        low, middle, high = edges[band:band + 3]
        bank[band] = numpy.clip(numpy.minimum((bins - low) / (middle - low), (high - bins) / (high - middle)), 0, None)
    return bank


BANK = filter_bank()


def picture(wave, seconds):
    """The shape of the spectrum by band and step; steps after the end are blank."""
    steps = seconds * 100
    padded = numpy.zeros(steps * STEP + WINDOW, dtype=numpy.float32)
    padded[:len(wave)] = wave
    frames = numpy.lib.stride_tricks.sliding_window_view(padded, WINDOW)[::STEP][:steps]
    power = numpy.abs(numpy.fft.rfft(frames * numpy.hanning(WINDOW), axis=1)) ** 2 @ BANK.T
    level = 10 * numpy.log10(numpy.maximum(power, 1e-20))
    level = numpy.clip(level - level.max() + FLOOR, 0, None)
    shape = level - level.mean(axis=1, keepdims=True)
    shape[level.max(axis=1) < FLOOR - SILENT] = 0
    return shape


def likeness(first, second):
    steps = min(len(first), len(second))
    first, second = first[:steps], second[:steps]
    best = -1.0
    for shift in range(-SHIFT, SHIFT + 1):
        a = first[max(shift, 0):steps + min(shift, 0)]
        b = second[max(-shift, 0):steps + min(-shift, 0)]
        best = max(best, float((a * b).sum() / (numpy.linalg.norm(a) * numpy.linalg.norm(b) + 1e-9)))
    return best


def compare(sounds):
    """Every pair of sounds, the most alike first: (first, second, likeness). `sounds` maps a name to its file and the
    seconds of its opening that count: all of an effect, a good part of a loop."""
    pictures = {name: picture(samples(path, seconds), seconds) for name, (path, seconds) in sounds.items()}
    names = list(sounds)
    pairs = [(a, b, likeness(pictures[a], pictures[b])) for index, a in enumerate(names) for b in names[index + 1:]]
    return sorted(pairs, key=lambda pair: -pair[2])
