"""Scores in numbered notation, and their MIDI form.

A line is a row of notes such as `3:1.5 5:.5 ^6 1' | 6,~:3 0`:

    1 2 3 5 6   the degrees of the pentatonic scale; 0 is a rest
    ' and ,     an octave up, an octave down
    :1.5        the length in beats, 1 when left out
    ^           a grace note from the degree below
    ~           a tremolo, the way a plucked string holds a note
    |           a bar line; every bar must be exactly full
"""

import random
import re
import struct
from dataclasses import dataclass

DEGREES = "12356"
SEMITONES = (0, 2, 4, 7, 9)
NOTE = re.compile(r"(?P<grace>\^?)(?P<degree>[012356])(?P<octave>[',]*)(?P<tremolo>~?)(?::(?P<beats>[\d.]+))?")

TICKS_A_SECOND = 2000
DRUM_CHANNEL = 9
VOLUME, PAN, EXPRESSION, REVERB = 7, 10, 11, 91


@dataclass(frozen=True)
class Instrument:
    """A General MIDI program (None: the percussion kit), its place on the stage and how its notes end."""

    program: int | None
    pan: int = 64
    ring: float = 0.0  # seconds that a note goes on sounding after its written length
    blown: bool = False


KOTO = Instrument(107, pan=80, ring=0.9)
HARP = Instrument(46, pan=44, ring=1.2)
DULCIMER = Instrument(15, pan=78, ring=0.5)
GUITAR = Instrument(24, pan=46, ring=0.5)
PIZZICATO = Instrument(45, pan=56)
BASS = Instrument(32)
STRINGS = Instrument(49)
FLUTE = Instrument(73, pan=60, blown=True)
PAN_FLUTE = Instrument(75, pan=58, blown=True)
KALIMBA = Instrument(108, pan=76, ring=0.5)
MARIMBA = Instrument(12, ring=0.2)
XYLOPHONE = Instrument(13, ring=0.1)
CELESTA = Instrument(8, pan=88, ring=0.6)
GLOCKENSPIEL = Instrument(9, ring=0.6)
MUSIC_BOX = Instrument(10, ring=0.6)
VIBRAPHONE = Instrument(11, ring=0.8)
TEMPLE_BELL = Instrument(14, ring=1.5)
WOODBLOCK = Instrument(115, pan=84)
TAIKO = Instrument(116, ring=0.4)
BREATH = Instrument(121)
DRUMS = Instrument(None, ring=0.3)

CABASA, CLAVES, SHAKER, BELL_TREE, CASTANETS = 69, 75, 82, 84, 85


def step_of(note):
    """How many scale steps above the tonic a parsed note lies."""
    return DEGREES.index(note["degree"]) + 5 * (note["octave"].count("'") - note["octave"].count(","))


def parse(token):
    note = NOTE.fullmatch(token)
    if not note:
        raise ValueError(f"'{token}' is not a note; the notation is explained in score.py")
    return note


class Score:
    """Notes on a time line, in one key. Times are in beats, which at the default tempo are seconds."""

    def __init__(self, tonic=72, tempo=60, metre=None, reverb=30, looseness=0.0):
        self.tonic = tonic
        self.beat = 60 / tempo
        self.metre = metre
        self.reverb = reverb
        self.looseness = looseness  # how many seconds late the players may be
        self.mix = {}  # decibels by instrument
        self._notes = []
        self._hand = random.Random(tonic * tempo)

    def pitch(self, step):
        return self.tonic + 12 * (step // 5) + SEMITONES[step % 5]

    def hit(self, instrument, key, at=0.0, velocity=90, length=0.1):
        """One note by its MIDI key."""
        start = at * self.beat
        if self.looseness:
            start += self._hand.uniform(0, self.looseness)
            velocity += self._hand.randint(-4, 4)
        self._notes.append((instrument, key, start, length * self.beat + instrument.ring, round(velocity)))
        return self

    def run(self, instrument, notes, gap, at=0.0, velocity=(90, 90), octave=0):
        """Evenly spaced notes that swell or fade; with no gap, a chord."""
        tokens = notes.split()
        for index, token in enumerate(tokens):
            force = velocity[0] + (velocity[1] - velocity[0]) * index / max(len(tokens) - 1, 1)
            note = parse(token)
            key = self.pitch(step_of(note) + 5 * octave)
            self.hit(instrument, key, at + index * gap, force, float(note["beats"] or max(gap, 0.1)))
        return self

    def line(self, instrument, text, at=0.0, velocity=80, octave=0):
        """A melody, a little louder where it climbs and on the first beat of a bar."""
        for bar in text.split("|"):
            bar_start = at
            for note in map(parse, bar.split()):
                length = float(note["beats"] or 1)
                if note["degree"] != "0":
                    force = velocity + 1.5 * step_of(note) + (5 if at == bar_start else 0)
                    self._ornamented(instrument, note, step_of(note) + 5 * octave, at, length, force)
                at += length
            if self.metre and abs(at - bar_start - self.metre) > 1e-6:
                raise ValueError(f"the bar '{bar.strip()}' does not hold {self.metre} beats")
        return self

    def _ornamented(self, instrument, note, step, at, length, velocity):
        if note["grace"]:
            self.hit(instrument, self.pitch(step - 1), at - 0.11, velocity - 16, 0.11)
        strokes = int(length * 6) if note["tremolo"] else 1
        for stroke in range(strokes):
            force = velocity if stroke == 0 else velocity * (0.66 - 0.3 * stroke / strokes)
            self.hit(instrument, self.pitch(step), at + length * stroke / strokes, force, length / strokes)

    def midi(self, tail):
        """The score as a standard MIDI file that ends `tail` seconds after its last note."""
        events = sorted(self._events(), key=lambda event: event[0])
        events.append((events[-1][0] + tail, (0xFF, 0x2F, 0)))
        track, clock = bytearray(), 0
        for time, message in events:
            tick = round(time * TICKS_A_SECOND)
            track += variable_length(tick - clock) + bytes(message)
            clock = tick
        # Without a tempo event, a quarter note is half a second.
        return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_A_SECOND // 2, b"MTrk", len(track)) + track

    def _events(self):
        free_channels = (channel for channel in range(16) if channel != DRUM_CHANNEL)
        for instrument in dict.fromkeys(note[0] for note in self._notes):
            channel = DRUM_CHANNEL if instrument.program is None else next(free_channels)
            yield 0, (0xC0 | channel, instrument.program or 0)
            yield 0, (0xB0 | channel, VOLUME, round(76 * 10 ** (self.mix.get(instrument, 0) / 40)))
            yield 0, (0xB0 | channel, PAN, instrument.pan)
            yield 0, (0xB0 | channel, REVERB, self.reverb)
            notes = sorted((note[1:] for note in self._notes if note[0] == instrument), key=lambda note: note[1])
            for index, (key, start, length, velocity) in enumerate(notes):
                # A late note-off would cut the next stroke of the same string.
                next_stroke = next((later[1] for later in notes[index + 1:] if later[0] == key), float("inf"))
                yield start, (0x90 | channel, key, min(max(velocity, 1), 127))
                yield min(start + length, next_stroke), (0x80 | channel, key, 0)
                if instrument.blown:
                    yield from breathe(channel, start, length)


def breathe(channel, start, length):
    """A long blown note blooms and then tapers off."""
    shape = (104, 110, 114, 114, 111, 106, 99, 90, 80, 70) if length > 1 else (108,)
    for index, level in enumerate(shape):
        yield start + length * index / len(shape), (0xB0 | channel, EXPRESSION, level)


def variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))
