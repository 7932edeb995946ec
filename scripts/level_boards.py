# What the scripts that make the features' boards share: the level generator of the level tools (tessaly-levels
# generator) run on a file of shapes, and the choice of one board among the letter sets made for a level.
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent


def build_tools() -> None:
    subprocess.run([ROOT / "scripts/build", "release", "tessaly-levels", "content"], check=True, stdout=sys.stderr)


def generate(shapes: list[str], seed: int) -> list[str]:
    """A level line for each shape, in order: fresh letters, the rest of the shape kept. No two share their letters."""
    with tempfile.TemporaryDirectory() as work:
        shapes_file, output = pathlib.Path(work) / "shapes.csv", pathlib.Path(work) / "boards.csv"
        shapes_file.write_text("\n".join(shapes) + "\n")
        subprocess.run([ROOT / "build/release/bin/tessaly-levels", "generator", "--shapes", shapes_file, "--output",
                        output, "--seed", str(seed)], check=True, stdout=subprocess.DEVNULL)
        return [line for line in output.read_text().splitlines() if line.strip()]


def vowel_share(line: str) -> float:
    letters = line.split(",")[0]
    return sum(letters.count(vowel) for vowel in "aeiou") / len(letters)


def is_enjoyable(line: str) -> bool:
    """The filter of scripts/make-ladder: enough vowels, and no awkward letter on a board that must be taken whole."""
    fields = line.split(",")
    letters, goal = fields[0], fields[4]
    if "e" not in letters or vowel_share(line) < 0.28:
        return False
    return not (goal == "2" and any(letter in letters for letter in "jkqvwxz"))


def pick(candidates: list[str]) -> str:
    """The first letter set that a player would enjoy, as scripts/make-ladder keeps, or else the richest in vowels."""
    return next((line for line in candidates if is_enjoyable(line)), max(candidates, key=vowel_share))
