"""Makes speech (Ogg Vorbis) and clips (VP8 WebM) with espeak-ng, rsvg-convert and GStreamer."""

import os
import subprocess
import tempfile
import wave
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from animation import Animation

FRAMES_PER_SECOND = 24
WORDS_PER_MINUTE = 155

# The pipelines run in a scratch folder, so that no path needs quoting for GStreamer's parser.
SOUND = "filesrc location=speech.wav ! wavparse ! audioconvert ! vorbisenc quality=0.2"
PICTURE = (
    "multifilesrc location=%d.png caps=image/png,framerate={rate}/1 ! pngdec ! videoconvert"
    " ! video/x-raw,format=I420,colorimetry=bt601"
    " ! vp8enc deadline=1 cpu-used=4 target-bitrate=2000000 max-quantizer=16 keyframe-max-dist={rate}"
).format(rate=FRAMES_PER_SECOND)


class MediaError(Exception):
    pass


def run(command, folder, text=""):
    result = subprocess.run(command, cwd=folder, input=text, capture_output=True, encoding="utf-8", errors="replace")
    if result.returncode != 0:
        raise MediaError(f"{command[0]}: {' '.join(result.stderr.split())}")


def encode(pipeline, folder, output):
    run(["gst-launch-1.0", "-q", *pipeline.split(), "!", "filesink", "location=encoded"], folder)
    output.write_bytes((folder / "encoded").read_bytes())


def speak(text, folder):
    """Writes speech.wav."""
    run(["espeak-ng", "-v", "fa", "-b", "1", "-s", str(WORDS_PER_MINUTE), "-w", "speech.wav", "--stdin"], folder, text)
    if not (folder / "speech.wav").exists():
        raise MediaError("there is nothing to say")


def pad_speech(seconds, folder):
    """Lengthens speech.wav with silence, so that a player finds sound wherever it seeks in the picture."""
    with wave.open(str(folder / "speech.wav")) as sound:
        layout, samples = sound.getparams(), sound.readframes(sound.getnframes())
    if (spoken := layout.nframes / layout.framerate) > seconds:
        raise MediaError(f"the narration takes {spoken:.1f} s and the picture only {seconds:g} s")
    with wave.open(str(folder / "speech.wav"), "wb") as sound:
        sound.setparams(layout)
        sound.writeframes(samples.ljust(int(seconds * layout.framerate) * layout.sampwidth, b"\0"))


def draw_frames(animation, folder):
    """Writes 0.png, 1.png and so on. Frames that look alike are drawn once."""
    frames = [animation.at(index / FRAMES_PER_SECOND) for index in range(round(animation.seconds * FRAMES_PER_SECOND))]
    files = {frame: f"{index}.png" for index, frame in enumerate(frames)}
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda frame: run(["rsvg-convert", "-o", files[frame]], folder, frame), files))
    for index, frame in enumerate(frames):
        if not (path := folder / f"{index}.png").exists():
            path.symlink_to(files[frame])


def make_speech(text, output):
    with tempfile.TemporaryDirectory() as scratch:
        speak(text, Path(scratch))
        encode(f"{SOUND} ! oggmux", Path(scratch), output)


def make_video(drawing, narration, output):
    """Films an animated drawing. The narration, if there is one, becomes the sound track."""
    animation = Animation(drawing)
    with tempfile.TemporaryDirectory() as scratch:
        folder = Path(scratch)
        pipeline = f"{PICTURE} ! queue ! webmmux name=mux"
        if narration:
            speak(narration, folder)
            pad_speech(animation.seconds, folder)
            pipeline = f"{SOUND} ! queue ! mux. {pipeline}"
        draw_frames(animation, folder)
        encode(pipeline, folder, output)
