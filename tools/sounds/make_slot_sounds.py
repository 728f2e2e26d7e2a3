#!/usr/bin/python3
"""Makes each slot machine's music, and the whirr of the reels."""

from synth import bell, clack, hertz, keys, mix, noise, save, shaped, tone


def mallet(note, length=0.35):
    return tone(hertz(note), length, 11, ((1, 1), (4, 0.25)))


def pluck(note, length):
    return tone(hertz(note), length, 3.2 / length, tuple((n, 0.9 / n) for n in range(1, 8)), 0.002)


def drum(pitch):
    return tone(pitch, 0.35, 13, ((1, 1), (1.5, 0.4), (2.3, 0.2)), 0.002)


def tune(melody, step, voice):
    """A note to each step; 0 is a rest."""
    return [(i * step, voice(note)) for i, note in enumerate(melody) if note]


def fruits():
    """A bouncing fairground tune."""
    step = 0.24
    bars = [(48, 4, (72, 0, 76, 79, 0, 76, 79, 81)), (53, 4, (81, 0, 77, 72, 0, 77, 76, 74)),
            (55, 4, (74, 0, 79, 83, 0, 81, 79, 77)), (48, 4, (76, 79, 76, 72, 0, 0, 67, 71)),
            (45, 3, (72, 0, 76, 81, 0, 79, 76, 72)), (50, 3, (74, 0, 77, 81, 0, 77, 74, 77)),
            (55, 4, (79, 81, 79, 77, 76, 0, 74, 0)), (48, 4, (72, 0, 67, 0, 72, 0, 0, 0))]
    events = tune([note for bar in bars for note in bar[2]], step, lambda note: 0.55 * mallet(note))
    for beat in range(len(bars) * 4):
        root, third, _ = bars[beat // 4]
        events.append((beat * 2 * step, 0.7 * keys(root - 5 * (beat % 2), 0.4)))
        events += [((beat * 2 + 1) * step, 0.16 * keys(root + 12 + up, 0.2)) for up in (0, third, 7)]
    return mix(events, len(bars) * 8 * step)


def gems():
    """Slow, glassy arpeggios."""
    step = 0.27
    chords = [(50, 74, 77, 81, 88), (46, 74, 77, 82, 86), (53, 72, 77, 81, 84), (48, 72, 76, 79, 86)] * 2
    events = []
    for bar, (bass, *notes) in enumerate(chords):
        order = (0, 1, 2, 3, 2, 1, 2, 1) if bar < 4 else (3, 2, 1, 0, 1, 2, 3, 2)
        events += [((bar * 8 + i) * step, 0.3 * bell(notes[pick], 1.5)) for i, pick in enumerate(order)]
        events += [(bar * 8 * step, 0.4 * tone(hertz(bass + up), 3, 1, attack=0.4)) for up in (0, 7, 12)]
    return mix(events, len(chords) * 8 * step)


def temple():
    """A plucked line over a drone and hand drums."""
    step = 0.3
    melody = (62, 0, 63, 66, 67, 0, 69, 0, 70, 69, 67, 66, 67, 0, 0, 0, 69, 0, 70, 73, 74, 0, 73, 70,
              69, 67, 66, 63, 62, 0, 0, 0, 74, 0, 75, 74, 73, 0, 70, 69, 70, 0, 69, 67, 66, 0, 67, 69,
              67, 66, 63, 0, 66, 63, 62, 61, 62, 0, 0, 0, 0, 0, 0, 0)
    events = tune(melody, step, lambda note: 0.45 * pluck(note, 1.1))
    events += tune((45, 50, 50, 38) * 8, 2 * step, lambda note: 0.25 * pluck(note, 2.4))
    events += tune((85, 0, 240, 85, 0, 240, 300, 240) * 8, step, lambda pitch: 0.3 * drum(pitch))
    return mix(events, len(melody) * step)


def reels():
    ticks = [(i * 0.06, clack(620 + 90 * (i % 2))) for i in range(16)]
    return mix(ticks + [(i * 0.24, 0.3 * shaped(noise(0.5, 150, 700), 2, 0.2)) for i in range(4)], 0.96)


save("Slots/fruits.mp3", fruits(), 0.35)
save("Slots/gems.mp3", gems(), 0.35)
save("Slots/temple.mp3", temple(), 0.35)
save("Slots/reels.wav", reels(), 0.22)
