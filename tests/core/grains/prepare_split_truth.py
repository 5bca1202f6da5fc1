#!/usr/bin/python3
"""Prepares the pictures of the split's truth tests (split_truth_test.cpp).

    prepare_split_truth.py LIST OUT SCANS TOOLS [JOBS]

For every line of LIST (split_truth_pictures.txt) it takes the ground-truth scan of that
name from SCANS, or draws it into OUT with TOOLS/render_scan.py, and writes into OUT,
in forms the C++ test reads without an image library:

    NAME.pixels     int32 width, int32 height (little-endian), then RGB bytes, row-major
    NAME.labels     the truth's grain number of every pixel, uint16 little-endian
    NAME.truth      "picks R G B R G B" (the background and chalk a careful operator
                    picks), then one line a grain: id touching_group edge broken
    NAME.ready      written last: the files above are complete

A render is drawn again only when its arguments or render_scan.py changed. Without SCANS
or TOOLS the pictures that need them are left out; the test reports what is missing.
"""
import concurrent.futures
import hashlib
import json
import os
import subprocess
import sys

import cv2
import numpy as np


def pictures(path):
    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            yield fields[0], fields[1], fields[2].split() if len(fields) > 2 else []


def export(prefix, out):
    truth = json.load(open(prefix + ".json"))
    rgb = cv2.imread(prefix + ".bmp", cv2.IMREAD_COLOR)[..., ::-1]
    labels = cv2.imread(prefix + ".labels.png", cv2.IMREAD_UNCHANGED)
    h, w = labels.shape
    with open(out + ".pixels", "wb") as f:
        f.write(np.array([w, h], "<i4").tobytes())
        f.write(np.ascontiguousarray(rgb, np.uint8).tobytes())
    labels.astype("<u2").tofile(out + ".labels")
    picks = truth["operator_picks"]
    with open(out + ".truth", "w") as f:
        f.write("picks %s %s\n" % (" ".join(map(str, picks["background"])),
                                   " ".join(map(str, picks["chalk"]))))
        for g in truth["grains"]:
            f.write("%d %d %d %d\n" % (g["id"], g["touching_group"], int(g["edge"]), int(g["broken"])))
    open(out + ".ready", "w").close()


def render(name, args, out_dir, tools):
    script = os.path.join(tools, "render_scan.py")
    with open(script, "rb") as f:
        stamp = hashlib.sha256(f.read() + " ".join(args).encode()).hexdigest()
    prefix = os.path.join(out_dir, name)
    stamp_file = prefix + ".stamp"
    if (os.path.exists(prefix + ".ready") and os.path.exists(stamp_file)
            and open(stamp_file).read() == stamp):
        return
    for suffix in (".ready", ".stamp"):
        if os.path.exists(prefix + suffix):
            os.remove(prefix + suffix)
    subprocess.run([sys.executable, script, "--out", prefix + ".render"] + args, check=True,
                   stdout=subprocess.DEVNULL)
    export(prefix + ".render", prefix)
    with open(stamp_file, "w") as f:
        f.write(stamp)


def prepare(name, kind, args, out_dir, scans, tools):
    if kind == "scan":
        if os.path.exists(os.path.join(scans, name + ".bmp")):
            export(os.path.join(scans, name), os.path.join(out_dir, name))
    elif os.path.exists(os.path.join(tools, "render_scan.py")):
        render(name, args, out_dir, tools)


def main():
    listing, out_dir, scans, tools = sys.argv[1:5]
    jobs = int(sys.argv[5]) if len(sys.argv) > 5 else 4
    os.makedirs(out_dir, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        futures = [pool.submit(prepare, name, kind, args, out_dir, scans, tools)
                   for name, kind, args in pictures(listing)]
        for future in futures:
            future.result()


if __name__ == "__main__":
    main()
