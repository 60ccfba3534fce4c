// Writes the game's six sounds as 44.1 kHz, 16-bit mono WAV files, the same on every run.
//
//     node synthesise.mjs <output directory>
//
// A voice is a function from the time in seconds to an amplitude. A sound is a voice and a length.

import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const SAMPLE_RATE = 44100;
const PEAK = 10 ** (-6 / 20); // -6 dBFS
const TAU = 2 * Math.PI;

// Pitches in hertz. The chimes share one key, so sounds that overlap stay in tune.
const NOTE = { C4: 261.63, E4: 329.63, C5: 523.25, E5: 659.26, G5: 783.99, C6: 1046.5 };

// Timbres as [frequency ratio, level] per partial.
const ROUND = [[1, 1], [2, 0.12]];
const WOOD = [[1, 1], [2.3, 0.35]];
const CHIME = [[1, 1], [2, 0.3], [3, 0.1], [4, 0.06]];
const HOLLOW = [[1, 1], [2, 0.35], [3, 0.4], [5, 0.08]];

const sum = (values) => values.reduce((total, value) => total + value, 0);

/** Rises from 0 to 1 as `progress` does, with no corner at either end. */
const ease = (progress) => (progress >= 1 ? 1 : (1 - Math.cos(Math.PI * progress)) / 2);

/** Swells for `attack` seconds and dies away with the time constant `decay`. */
const envelope = (time, attack, decay) => ease(time / attack) * Math.exp(-time / decay);

/**
 * A struck note that slides from `pitch` towards `glideTo` with the time constant `glide`.
 * As on a real instrument, the higher partials die first.
 */
function tone({ timbre, pitch, glideTo = pitch, glide = 0.02, attack, decay }) {
    return (time) => {
        const cycles = glideTo * time + (pitch - glideTo) * glide * (1 - Math.exp(-time / glide));
        return sum(timbre.map(([ratio, level]) =>
            level * Math.sin(TAU * ratio * cycles) * envelope(time, attack, decay / Math.sqrt(ratio))));
    };
}

/** White noise between -1 and 1 from a linear congruential generator with a fixed seed. */
function whiteNoise() {
    let state = 1;
    return () => {
        state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
        return state / 2 ** 31 - 1;
    };
}

/**
 * A breath of air: noise through a band-pass filter that slides from `pitch` towards `glideTo`,
 * then a low-pass that takes off the hiss. The filters keep state, so play it once and in order.
 */
function puff({ pitch, glideTo, glide, attack, decay }) {
    const noise = whiteNoise();
    let low = 0;
    let band = 0;
    let softened = 0;
    return (time) => {
        const centre = glideTo + (pitch - glideTo) * Math.exp(-time / glide);
        const rate = 2 * Math.sin(Math.PI * centre / SAMPLE_RATE);
        low += rate * band;
        band += rate * (noise() - low - band);
        softened += rate * (band - softened);
        return softened * envelope(time, attack, decay);
    };
}

/** Plays several voices together, each from its `start` in seconds and at its `level`. */
function mix(...parts) {
    return (time) => sum(parts.map(({ voice, start = 0, level = 1 }) =>
        (time < start ? 0 : level * voice(time - start))));
}

const chime = (pitch, decay) => tone({ timbre: CHIME, pitch, attack: 0.005, decay });
const sigh = (pitch, decay) =>
    tone({ timbre: HOLLOW, pitch, glideTo: pitch * 0.96, glide: 0.1, attack: 0.015, decay });

const SOUNDS = {
    // A dry wooden tick.
    button_click: {
        seconds: 0.05,
        voice: tone({ timbre: WOOD, pitch: 1150, glideTo: 950, glide: 0.006, attack: 0.002, decay: 0.007 }),
    },
    // A bubble that rises.
    letter_filled: {
        seconds: 0.12,
        voice: tone({ timbre: ROUND, pitch: 440, glideTo: NOTE.G5, attack: 0.005, decay: 0.024 }),
    },
    // A lower bubble that sinks.
    letter_removed: {
        seconds: 0.13,
        voice: tone({ timbre: ROUND, pitch: 600, glideTo: NOTE.E4, attack: 0.005, decay: 0.026 }),
    },
    // A major chord climbing to the octave.
    right_answer: {
        seconds: 0.85,
        voice: mix(
            { voice: chime(NOTE.C5, 0.11), level: 0.8 },
            { voice: chime(NOTE.E5, 0.11), start: 0.08, level: 0.8 },
            { voice: chime(NOTE.G5, 0.12), start: 0.16, level: 0.8 },
            { voice: chime(NOTE.C6, 0.16), start: 0.24 },
        ),
    },
    // A gentle "uh-oh".
    wrong_answer: {
        seconds: 0.48,
        voice: mix(
            { voice: sigh(NOTE.E4, 0.055) },
            { voice: sigh(NOTE.C4, 0.085), start: 0.15 },
        ),
    },
    // Letters vanishing: a poof over a soft thump.
    explosion: {
        seconds: 0.38,
        voice: mix(
            { voice: puff({ pitch: 2400, glideTo: 450, glide: 0.08, attack: 0.025, decay: 0.085 }) },
            { voice: tone({ timbre: ROUND, pitch: 220, glideTo: 110, attack: 0.012, decay: 0.04 }), level: 0.15 },
        ),
    },
};

/** Samples a sound so that it starts and ends at zero, has no DC offset and peaks at PEAK. */
function render({ seconds, voice }) {
    const length = Math.round(seconds * SAMPLE_RATE);
    const fadeIn = 0.001 * SAMPLE_RATE;
    const fadeOut = 0.3 * length;
    const fade = Array.from({ length }, (_, i) => ease(i / fadeIn) * ease((length - 1 - i) / fadeOut));
    const faded = fade.map((gain, i) => gain * voice(i / SAMPLE_RATE));

    // The offset is taken out in the shape of the fade, which leaves the ends at zero.
    const offset = sum(faded) / sum(fade);
    const centred = faded.map((sample, i) => sample - offset * fade[i]);

    const peak = centred.reduce((highest, sample) => Math.max(highest, Math.abs(sample)), 0);
    return centred.map((sample) => sample * PEAK / peak);
}

function encodeWav(samples) {
    const headerSize = 44;
    const sampleSize = 2;
    const wav = Buffer.alloc(headerSize + samples.length * sampleSize);
    wav.write('RIFF', 0);
    wav.writeUInt32LE(wav.length - 8, 4);
    wav.write('WAVEfmt ', 8);
    wav.writeUInt32LE(16, 16); // size of the format chunk
    wav.writeUInt16LE(1, 20); // PCM
    wav.writeUInt16LE(1, 22); // channels
    wav.writeUInt32LE(SAMPLE_RATE, 24);
    wav.writeUInt32LE(SAMPLE_RATE * sampleSize, 28); // bytes per second
    wav.writeUInt16LE(sampleSize, 32); // bytes per frame
    wav.writeUInt16LE(8 * sampleSize, 34); // bits per sample
    wav.write('data', 36);
    wav.writeUInt32LE(wav.length - headerSize, 40);
    samples.forEach((sample, i) => wav.writeInt16LE(Math.round(sample * 32767), headerSize + i * sampleSize));
    return wav;
}

// Qt closes the stream as soon as it has handed over the last sample, and whatever the device has not
// played by then is lost. A tail of silence makes sure that only silence is.
const TAIL = new Array(Math.round(0.3 * SAMPLE_RATE)).fill(0);

const directory = process.argv[2];
if (!directory) {
    console.error('Usage: node synthesise.mjs <output directory>');
    process.exit(2);
}

mkdirSync(directory, { recursive: true });
for (const [name, sound] of Object.entries(SOUNDS)) {
    writeFileSync(join(directory, `${name}.wav`), encodeWav([...render(sound), ...TAIL]));
}
