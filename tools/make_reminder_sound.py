#!/usr/bin/env python3
# Writes the program's reminder sound, dist/Avviso.mp3: a short two-note chime, encoded by the
# LAME library that the desktop's GStreamer installation brings (libmp3lame.so.0).
#   python3 tools/make_reminder_sound.py dist/Avviso.mp3
import ctypes
import ctypes.util
import math
import sys

RATE = 44100


def chime():
    """Two notes (E6 then C6), each fading out, as 16-bit mono samples."""
    samples = []
    for freq, seconds in ((1318.5, 0.28), (1046.5, 0.55)):
        n = int(RATE * seconds)
        for i in range(n):
            t = i / RATE
            attack = min(1.0, i / (RATE * 0.01))
            decay = math.exp(-4.0 * t / seconds)
            v = math.sin(2 * math.pi * freq * t) + 0.3 * math.sin(4 * math.pi * freq * t)
            samples.append(int(0.45 * 32767 * attack * decay * v / 1.3))
    return samples


def main(path):
    lame = ctypes.CDLL(ctypes.util.find_library("mp3lame") or "libmp3lame.so.0")
    lame.lame_init.restype = ctypes.c_void_p
    gf = ctypes.c_void_p(lame.lame_init())
    lame.lame_set_in_samplerate(gf, RATE)
    lame.lame_set_num_channels(gf, 1)
    lame.lame_set_mode(gf, 3)  # mono
    lame.lame_set_brate(gf, 64)
    lame.lame_set_quality(gf, 2)
    if lame.lame_init_params(gf) < 0:
        sys.exit("the encoder refused its settings")
    pcm = chime()
    samples = (ctypes.c_short * len(pcm))(*pcm)
    out = ctypes.create_string_buffer(int(1.25 * len(pcm)) + 7200)
    size = lame.lame_encode_buffer(gf, samples, samples, len(pcm), out, len(out))
    if size < 0:
        sys.exit("the sound could not be encoded")
    data = out.raw[:size]
    size = lame.lame_encode_flush(gf, out, len(out))
    data += out.raw[:max(size, 0)]
    lame.lame_close(gf)
    with open(path, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "dist/Avviso.mp3")
