"""The three loops: the lake (menu and levels), the morning (Daily Challenge) and the road (the weekly tour)."""

from score import (BASS, CELESTA, DRUMS, DULCIMER, FLUTE, GUITAR, HARP, KALIMBA, KOTO, PAN_FLUTE, PIZZICATO, SHAKER,
                   STRINGS, TAIKO, WOODBLOCK, Score)

# Open voicings from the bass upwards. They use no note outside the scale, so any melody note sits well on them.
CHORDS = {
    "I": "1, 5, 1 2 3 5".split(),
    "ii": "2, 6, 2 3 5 6".split(),
    "V": "5, 2 5 6 2' 3'".split(),
    "vi": "6,, 3, 6, 1 3 6".split(),
}

# Decibels that bring whoever has the tune about five above the accompaniment.
MIX = {KOTO: 5, KALIMBA: 4, DULCIMER: 6, CELESTA: 5, FLUTE: -1, PAN_FLUTE: -1.5, GUITAR: -7, HARP: -2, STRINGS: -5,
       BASS: -1, TAIKO: 2, WOODBLOCK: 8, DRUMS: 3}


class Piece(Score):
    """A score that is written section by section and joins its end to its beginning."""

    def __init__(self, tonic, tempo, metre):
        super().__init__(tonic, tempo, metre, reverb=96, looseness=0.012)
        self.mix = MIX
        self._section_start = 0
        self._harmony = []

    @property
    def seconds(self):
        return (self._section_start + len(self._harmony) * self.metre) * self.beat

    def section(self, harmony):
        """Begins the next section: one chord a bar."""
        self._section_start += len(self._harmony) * self.metre
        self._harmony = [CHORDS[name] for name in harmony.split()]
        return self

    def melody(self, instrument, text, velocity, octave=0):
        if text.count("|") + 1 != len(self._harmony):
            raise ValueError(f"'{text}' does not have the section's {len(self._harmony)} bars")
        return self.line(instrument, text, self._section_start, velocity, octave)

    def figure(self, instrument, pattern, velocity, octave=-1):
        """Breaks each bar's chord evenly: a digit picks a chord tone, counted from the bass, and a dot waits."""
        gap = self.metre / len(pattern)
        for start, chord in self._bars():
            for index, tone in enumerate(pattern):
                if tone != ".":
                    force = velocity + (8 if index == 0 else -4 * (index % 2))
                    note = f"{chord[int(tone)]}:{gap * 2}"
                    self.run(instrument, note, 0, start + index * gap, (force, force), octave)
        return self

    def pad(self, velocity):
        for start, chord in self._bars():
            held = " ".join(f"{tone}:{self.metre}" for tone in chord[1:3])
            self.run(STRINGS, held, 0, start, (velocity, velocity), -1)
        return self

    def pulse(self, instrument, key, pattern, velocity):
        """Percussion for each bar: X is an accent, x a light stroke."""
        for start, _ in self._bars():
            for index, stroke in enumerate(pattern):
                if stroke != ".":
                    force = velocity if stroke == "X" else velocity - 12
                    self.hit(instrument, key, start + index * self.metre / len(pattern), force)
        return self

    def _bars(self):
        return ((self._section_start + bar * self.metre, chord) for bar, chord in enumerate(self._harmony))


def lake():
    """Slow and open. The koto asks, the flute climbs to an answer, and they come home together."""
    theme = ("^3:1.5 5:.5 6 5 | 3:1.5 2:.5 1:2 | 2 3:.5 5:.5 3 2:.5 6,:.5 | 2{hold}:3 0 |"
             "3:1.5 5:.5 6 ^1' | 6:1.5 5:.5 3:2 | 2 5:.5 3:.5 2 6,:.5 2:.5 | 1{hold}:3 0")
    theme_harmony = "I vi ii V I vi V I"
    climb = ("^6:2 1' 2' | 3':1.5 2':.5 1':2 | 2' 1':.5 6:.5 5 6:.5 1':.5 | 6:3 0 |"
             "5:1.5 6:.5 1' ^3' | 2' 1':.5 2':.5 6:2 | 6 5:.5 3:.5 2 3:.5 6:.5 | 5:3 0")
    echoes = ("0:4 | 0:2 0:.5 3:.5 5:.5 6:.5 | 0:4 | 0 5:.5 6:.5 2' 6 |"
              "0:4 | 0:2 0:.5 1':.5 6:.5 5:.5 | 0:4 | 0 3:.5 5:.5 1':2")
    piece = Piece(tonic=65, tempo=70, metre=4)
    piece.section("I V").figure(HARP, "01234.5.", 62).melody(CELESTA, "0:2 5 3 | 2:4", 40, octave=1).pad(34)
    piece.section(theme_harmony).figure(HARP, "0123.2..", 58).melody(KOTO, theme.format(hold="~"), 66)
    piece.section("vi I ii vi I vi ii V").figure(HARP, "01234321", 56).pad(40).melody(FLUTE, climb, 60)
    piece.section(theme_harmony).figure(HARP, "012.432.", 56).pad(36)
    piece.melody(FLUTE, theme.format(hold=""), 66).melody(KOTO, echoes, 48)
    piece.section("vi I ii V").figure(HARP, "0.2.4.3.", 60).pad(34)
    return piece.melody(KOTO, "6 5:.5 3:.5 6:2 | 5 3:.5 2:.5 3:2 | 2 3 ^6, 1 | 2~:3 0", 56)


def morning():
    """A light dance in three for kalimba and guitar, with a singing middle for the flute."""
    question = "5 3:.5 5:.5 1' | 6:2 3 | 2:.5 3:.5 5 6 | 5:3 | 5 3:.5 5:.5 1' | 3' 2' 1' | 6:.5 1':.5 6 3 | 2:3"
    answer = "5 3:.5 5:.5 1' | 6:2 1' | 2':.5 3':.5 2' 6 | 5:3 | 6 1':.5 6:.5 3 | 5 3 1 | 2:1.5 3:.5 2 | 1:3"
    song = ("^3:2 6 | 1':2 6 | 5:1.5 6:.5 5 | 3:2 0 | 2:2 3 | ^6:2 5 | 2:1.5 3:.5 6 | 5:2 0 |"
            "^6:2 1' | 3':2 2' | 1':1.5 2':.5 1' | 5:2 0 | 6:2 2' | 1' 6 3 | 5:3 | 2:2 0")
    descant = "3:3 | 1:2 0 | 6:3 | 2:2 0 | 3:3 | 1:3 | 6,:2 5, | 1:2 0"
    question_harmony, answer_harmony = "I vi ii V I I vi V", "I vi ii V vi I V I"
    piece = Piece(tonic=67, tempo=104, metre=3)
    piece.section("I V").figure(GUITAR, "012432", 62)
    piece.section(question_harmony).figure(GUITAR, "0.2.4.", 60).melody(KALIMBA, question, 74)
    piece.section(answer_harmony).figure(GUITAR, "0.234.", 58).melody(KALIMBA, answer, 74).pad(32)
    piece.section("vi vi I I ii ii V V vi vi I I ii vi V V").figure(HARP, "012432", 54).pad(36).melody(FLUTE, song, 58)
    piece.section(question_harmony).figure(GUITAR, "0.234.", 56).melody(KOTO, question, 60)
    piece.pulse(DRUMS, SHAKER, "..x.X.", 38)
    piece.section(answer_harmony).figure(GUITAR, "012432", 54).melody(KALIMBA, answer, 72).melody(FLUTE, descant, 48)
    piece.pulse(DRUMS, SHAKER, "..x.X.", 38)
    return piece.section("vi V").figure(GUITAR, "0.2.4.", 60).melody(CELESTA, "1' 6 3 | 5:3", 42)


def road():
    """A walking tune on the minor side of the scale: dulcimer and pan flute over soft drums."""
    tune = ("6,:.75 1:.25 2:.5 3:.5 6 5 | 3:.75 5:.25 3:.5 2:.5 3:2 | 2:.75 3:.25 2:.5 1:.5 6, 1 | 2{hold}:3 0 |"
            "6,:.75 1:.25 2:.5 3:.5 6 1' | 5:.75 6:.25 5:.5 3:.5 5:2 | 2 3:.5 5:.5 2 1:.5 5,:.5 | 6,{hold}:3 0")
    tune_harmony = "vi I ii V vi I V vi"
    vista = ("^1':3 5 | 6 5:.5 3:.5 5:2 | ^6:1.5 1':.5 2' 1' | 6:3 0 |"
             "3':2 2' 1' | 2':1.5 6:.5 5:2 | 6 5:.5 3:.5 2 5 | 3:3 0")
    piece = Piece(tonic=69, tempo=88, metre=4)

    def walk(harmony):
        piece.section(harmony).figure(BASS, "0...1..1", 52).pulse(TAIKO, 48, "X.....x.", 40)
        return piece.pulse(WOODBLOCK, 66, "..x...Xx", 36)

    walk("vi vi").figure(HARP, "2.4.3.54", 56)
    walk(tune_harmony).figure(PIZZICATO, "..2..3.2", 46).melody(DULCIMER, tune.format(hold="~"), 62)
    walk(tune_harmony).figure(HARP, ".123.432", 50).melody(PAN_FLUTE, tune.format(hold=""), 60)
    piece.section("I I ii vi I V ii vi").figure(HARP, "01234543", 54).pad(40).melody(FLUTE, vista, 56)
    walk(tune_harmony).figure(PIZZICATO, "..2..3.2", 44).pad(32).melody(KOTO, tune.format(hold="~"), 66)
    return walk("ii V").figure(HARP, "2.4.3.2.", 56)


MUSIC = {"bgm": lake, "bgm_dc": morning, "bgm_tt": road}
