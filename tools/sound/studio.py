"""From a score to a finished Ogg file, and back to numbers that can be checked."""

import math
import subprocess
import tempfile
from array import array
from dataclasses import dataclass
from itertools import accumulate
from pathlib import Path

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
CEILING = -2.0  # decibels; the encoder overshoots a little
HALL = ("synth.reverb.room-size=0.75", "synth.reverb.damp=0.4", "synth.reverb.width=0.9", "synth.reverb.level=0.7")
EAR = ("gain", "-6", "highpass", "38", "treble", "4", "1700")  # K-weighting, with 6 dB of headroom


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))


def raw_format(channels):
    return ["-t", "f32", "-r", str(RATE), "-c", str(channels)]


def run(command, data=None):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


@dataclass
class Sound:
    samples: array  # interleaved
    channels: int

    @staticmethod
    def synthesize(score, tail):
        with tempfile.TemporaryDirectory() as folder:
            midi, raw = Path(folder, "score.mid"), Path(folder, "sound.raw")
            midi.write_bytes(score.midi(tail))
            settings = [word for setting in HALL for word in ("-o", setting)]
            run(["fluidsynth", "-niq", "-C0", "-g0.6", f"-r{RATE}", *settings, "-Traw", "-Ofloat", "-F", raw,
                 SOUND_FONT, midi])
            return Sound(array("f", raw.read_bytes()), 2)

    @staticmethod
    def read(path, channels):
        return Sound(array("f", run(["sox", path, *raw_format(channels), "-"])), channels)

    def write(self, path, quality):
        wave = run(["sox", "-V1", "-D", *raw_format(self.channels), "-", "-t", "s16", "-"], self.samples.tobytes())
        run(["oggenc", "-Q", "-r", f"-C{self.channels}", f"-R{RATE}", f"-q{quality}", "--serial=1", "-o", path, "-"],
            wave)

    @property
    def seconds(self):
        return len(self.samples) / self.channels / RATE

    def filtered(self, *effects, channels=None):
        channels = channels or self.channels
        command = ["sox", "-V1", *raw_format(self.channels), "-", *raw_format(channels), "-", *map(str, effects)]
        return Sound(array("f", run(command, self.samples.tobytes())), channels)

    def looped(self, seconds):
        """Cuts to length and lays the ringing tail over the beginning, as if the piece had been playing for ever."""
        length = round(seconds * RATE) * self.channels
        loop = self.samples[:length]
        for index, sample in enumerate(self.samples[length:]):
            loop[index] += sample
        return Sound(loop, self.channels)

    def peak(self):
        return decibels(max(max(self.samples), -min(self.samples)))

    def onset(self):
        """Seconds until the sound first comes within 36 dB of its peak."""
        threshold = 10 ** ((self.peak() - 36) / 20)
        return next(i for i, sample in enumerate(self.samples) if abs(sample) > threshold) // self.channels / RATE

    def loudness(self, window):
        """The loudness, close to LUFS, of windows of that many seconds which overlap by three quarters."""
        size = round(window * RATE) * self.channels
        energy = array("d", accumulate((x * x for x in self.filtered(*EAR).samples), initial=0))
        last = len(energy) - 1
        starts = range(0, max(last - size, 0) + 1, size // 4)
        powers = ((energy[min(start + size, last)] - energy[start]) / size for start in starts)
        return [decibels(math.sqrt(2 * power)) + 6 - 0.691 for power in powers]

    def seam(self):
        """How sharply the wave bends where its end meets its start, against the sharpest bend in the second around."""
        half = RATE // 2 * self.channels
        left = (self.samples[-half:] + self.samples[:half])[::self.channels]
        bends = [abs(a - 2 * b + c) for a, b, c in zip(left, left[1:], left[2:])]
        joint = slice(RATE // 2 - 2, RATE // 2)
        at_joint = max(bends[joint])
        del bends[joint]
        return at_joint / max(bends)
