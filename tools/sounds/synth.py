"""A few voices and helpers from which every sound of the app is mixed. Needs numpy, and lame for mp3."""

import subprocess
import wave
from pathlib import Path

import numpy as np

RATE = 22050
AUDIO = Path(__file__).resolve().parents[2] / "data" / "Audio"
random = np.random.default_rng(7)


def seconds(length):
    return np.arange(int(length * RATE)) / RATE


def hertz(note):
    """The pitch of a MIDI note number."""
    return 440 * 2 ** ((note - 69) / 12)


def shaped(signal, decay, attack=0.004):
    """Gives a signal a soft start, an exponential fall and a clean end."""
    t = np.arange(len(signal)) / RATE
    return signal * np.minimum(t / attack, 1) * np.exp(-t * decay) * np.minimum((t[-1] - t) / 0.01, 1)


def tone(pitch, length, decay, partials=((1, 1),), attack=0.004):
    """`partials` are pairs of a multiple of the pitch and its loudness; the high ones die first."""
    t = seconds(length)
    voices = (level * np.sin(2 * np.pi * pitch * ratio * t) * np.exp(-t * decay * (ratio - 1) * 0.4)
              for ratio, level in partials if pitch * ratio < RATE / 2)
    return shaped(sum(voices), decay, attack)


def bell(note, length=0.7):
    return tone(hertz(note), length, 4.5 / length, ((1, 1), (2, 0.35), (3, 0.12), (4.2, 0.08)))


def keys(note, length):
    return tone(hertz(note), length, 2.6 / length, ((1, 1), (2, 0.3), (3, 0.08)), attack=0.012)


def noise(length, low, high):
    spectrum = np.fft.rfft(random.standard_normal(int(length * RATE)))
    pitches = np.fft.rfftfreq(int(length * RATE), 1 / RATE)
    band = np.fft.irfft(spectrum * ((pitches > low) & (pitches < high)), int(length * RATE))
    return band / np.abs(band).max()


def clack(pitch, length=0.07):
    """A chip on a chip."""
    return tone(pitch, length, 70, ((1, 1), (1.6, 0.6)), 0.001) + 0.6 * shaped(noise(length, 1500, 7000), 110, 0.001)


def mix(events, length=None):
    """`events` are pairs of a start time and a signal. With a length, what stands over wraps round into a loop."""
    size = int(length * RATE) if length else max(int(at * RATE) + len(signal) for at, signal in events)
    out = np.zeros(size)
    for at, signal in events:
        np.add.at(out, (int(at * RATE) + np.arange(len(signal))) % size, signal)
    return out


def run(notes, gap, voice=bell, length=0.7):
    return mix([(i * gap, voice(note, length)) for i, note in enumerate(notes)])


def save(name, signal, level=0.5):
    """Writes a wav or an mp3, by the name's ending, below data/Audio."""
    path = AUDIO / name
    path.parent.mkdir(parents=True, exist_ok=True)
    samples = (signal / np.abs(signal).max() * level * 32767).astype("<i2").tobytes()
    plain = path.with_suffix(".wav")
    with wave.open(str(plain), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(samples)
    if path != plain:
        subprocess.run(["lame", "--quiet", "-b", "56", plain, path], check=True)
        plain.unlink()
