#!/usr/bin/python3
"""Makes the music and the effects of the lobby and the live tables."""

import numpy as np

from synth import RATE, bell, clack, keys, mix, noise, random, run, save, seconds, shaped, tone


def lounge_music():
    beat = 0.72
    bars = [(45, (60, 64, 67, 71), (76, 72)), (50, (60, 65, 69, 72), (77, 76)), (43, (59, 65, 69, 76), (74, 71)),
            (48, (59, 64, 67, 74), (72, 67)), (41, (57, 60, 64, 67), (69, 72)), (47, (57, 62, 65, 69), (74, 77)),
            (40, (56, 62, 64, 71), (76, 71)), (45, (55, 60, 64, 71), (69, 64))]
    events = []
    for bar, (bass, chord, melody) in enumerate(bars):
        start = bar * 4 * beat
        for at, step in enumerate((0, 7, 12, 7)):
            events.append((start + at * beat, 0.8 * keys(bass + step, beat * 1.2)))
            events.append((start + (at + 0.66) * beat, 0.05 * shaped(noise(0.12, 4000, 9000), 30)))
        for at in (0, 1.66):
            events += [(start + at * beat + i * 0.015, 0.22 * keys(note, 1.9)) for i, note in enumerate(chord)]
        events += [(start + at * beat, 0.25 * bell(note, 1.6)) for at, note in zip((1, 2.66), melody)]
    return mix(events, len(bars) * 4 * beat)


def roar(low, high, length, rasp):
    t = seconds(length)
    arc = np.sin(np.pi * t / length)
    phase = 2 * np.pi * np.cumsum(low + (high - low) * arc) / RATE
    throat = sum(np.sin(phase * n) / n for n in range(1, 12))
    return (throat + 1.6 * noise(length, 200, 1600)) * (1 + 0.5 * np.sin(2 * np.pi * rasp * t)) * arc


def slowing_ticks(length, first_gap, last_gap, pitch):
    events, at = [], 0
    while at < length:
        events.append((at, clack(pitch * random.uniform(0.95, 1.05)) * (1 - 0.5 * at / length)))
        at += first_gap + (last_gap - first_gap) * (at / length) ** 2
    return mix(events)


save("background.mp3", lounge_music(), 0.3)
save("button-click.wav", tone(880, 0.08, 55, ((1, 1), (2, 0.3))), 0.35)
save("win.mp3", run((72, 76, 79, 84, 88), 0.09, length=0.9))
save("lost.mp3", run((64, 62, 59, 57), 0.17, keys), 0.4)
save("place-bet.mp3", run((74, 81), 0.14))
save("stop-bet.mp3", run((79, 74, 67), 0.13))
save("highlight-win.wav", run((84, 88, 91, 96, 91, 96), 0.06, length=0.4), 0.4)
save("card-flip.mp3", mix([(0, shaped(noise(0.16, 1200, 6000), 9, 0.09)), (0.14, 0.7 * clack(700))]), 0.4)
save("coin-drop-sound.mp3", mix([(0, clack(2300)), (0.055, 0.5 * clack(2600))]), 0.25)
save("coin-distribute.mp3", mix([(i * 0.045, clack(random.uniform(1900, 3000))) for i in range(12)]), 0.3)
save("dragon-shout.mp3", roar(110, 210, 1.3, 17), 0.45)
save("tiger-attack.mp3", roar(62, 105, 1.0, 29), 0.45)
save("WheelStartRoulette.wav",
     mix([(0, 0.3 * shaped(noise(5, 250, 900), 0.35, 0.3)), (0, slowing_ticks(5, 0.06, 0.3, 1500))]), 0.35)
save("ClockRoulette.wav", tone(1250, 0.09, 60, ((1, 1), (2.4, 0.5)), 0.001), 0.3)
save("SelectCounRoulette.wav", mix([(0, clack(1700)), (0.04, 0.7 * clack(2100))]), 0.35)
save("WinRoulette.wav", run((67, 71, 74, 79, 83, 86), 0.08))
save("LossRoulette.wav", run((60, 56, 53), 0.2, keys), 0.4)
save("chip.wav", clack(2000, 0.09), 0.35)
save("wheel_sound.wav", slowing_ticks(4, 0.05, 0.22, 950), 0.35)
