#!/usr/bin/env python3
"""Packs and inspects the release's archives, byte for byte the same on
every machine.

  archives.py zip FOLDER OUT.zip EPOCH
      packs FOLDER (the folder itself at the top of the zip) into OUT.zip:
      entries in sorted order, every time EPOCH, modes 0755 or 0644 from
      the file's executable bit, no owner, the same compression everywhere.
  archives.py times ARCHIVE EPOCH
      fails, naming them, when a member of ARCHIVE (a .zip, or a .deb with
      the members of its control and data tarballs) has another time than
      EPOCH; says how many it checked otherwise.
  archives.py list ARCHIVE
      prints the members of a .zip or a .deb (its data tarball), one a line.
  archives.py extract ARCHIVE FOLDER
      unpacks a .zip, or a .deb's data tarball, into FOLDER.
"""
import io
import os
import struct
import sys
import tarfile
import time
import zipfile

# The extended timestamp field: the exact time in seconds (the DOS time of
# a zip entry is local time in steps of two seconds).
_EXTENDED_TIME = 0x5455


def _pack_zip(folder, out, epoch):
    folder = os.path.normpath(folder)
    entries = []
    for parent, dirs, files in os.walk(folder):
        dirs.sort()
        inside = os.path.relpath(parent, os.path.dirname(folder))
        entries.append((inside + '/', None))
        for name in sorted(files):
            entries.append((os.path.join(inside, name), os.path.join(parent, name)))
    entries.sort()
    dos_time = time.gmtime(max(epoch, 315532800))[:6]  # zips start in 1980
    extra = struct.pack('<HHBl', _EXTENDED_TIME, 5, 1, epoch)
    with zipfile.ZipFile(out, 'w') as archive:
        for name, path in entries:
            info = zipfile.ZipInfo(name.replace(os.sep, '/'), dos_time)
            info.create_system = 3  # Unix, so that the modes below are read
            info.extra = extra
            if path is None:
                info.external_attr = (0o40755 << 16) | 0x10
                archive.writestr(info, b'')
                continue
            executable = os.stat(path).st_mode & 0o111
            info.external_attr = (0o100755 if executable else 0o100644) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(path, 'rb') as source:
                archive.writestr(info, source.read(), compresslevel=9)


def _zip_time(info):
    extra = info.extra
    while len(extra) >= 4:
        tag, size = struct.unpack('<HH', extra[:4])
        body = extra[4:4 + size]
        if tag == _EXTENDED_TIME and size >= 5 and body[0] & 1:
            return struct.unpack('<l', body[1:5])[0]
        extra = extra[4 + size:]
    return None


def _deb_members(path):
    """The ar members of a .deb: (name, time, bytes)."""
    with open(path, 'rb') as deb:
        data = deb.read()
    if data[:8] != b'!<arch>\n':
        raise SystemExit(f'{path}: not a Debian package')
    at = 8
    while at < len(data):
        header = data[at:at + 60]
        name = header[:16].decode().strip().rstrip('/')
        size = int(header[48:58])
        yield name, int(header[16:28]), data[at + 60:at + 60 + size]
        at += 60 + size + (size & 1)


def _times(path):
    """(member, time) of every member of a .zip or a .deb."""
    if path.endswith('.zip'):
        with zipfile.ZipFile(path) as archive:
            for info in archive.infolist():
                exact = _zip_time(info)
                if exact is None:
                    yield info.filename + ' (no exact time)', None
                else:
                    yield info.filename, exact
        return
    for name, mtime, body in _deb_members(path):
        yield name, mtime
        if name.startswith(('control.tar', 'data.tar')):
            if body[:2] == b'\x1f\x8b':
                gzip_time = struct.unpack('<I', body[4:8])[0]
                if gzip_time:
                    yield name + ' (gzip header)', gzip_time
            with tarfile.open(fileobj=io.BytesIO(body)) as tar:
                for member in tar.getmembers():
                    yield f'{name}:{member.name}', member.mtime


def _data_tar(path):
    for name, _, body in _deb_members(path):
        if name.startswith('data.tar'):
            return tarfile.open(fileobj=io.BytesIO(body))
    raise SystemExit(f'{path}: no data tarball')


def main(argv):
    if len(argv) == 5 and argv[1] == 'zip':
        _pack_zip(argv[2], argv[3], int(argv[4]))
        return 0
    if len(argv) == 4 and argv[1] == 'times':
        epoch = int(argv[3])
        checked = 0
        wrong = []
        for member, mtime in _times(argv[2]):
            checked += 1
            if mtime != epoch:
                wrong.append(f'{argv[2]}: {member} has time {mtime}, not {epoch}')
        if wrong or not checked:
            print('\n'.join(wrong) or f'{argv[2]}: no members', file=sys.stderr)
            return 1
        print(f'{os.path.basename(argv[2])}: all {checked} times are {epoch}')
        return 0
    if len(argv) == 3 and argv[1] == 'list':
        if argv[2].endswith('.zip'):
            with zipfile.ZipFile(argv[2]) as archive:
                print('\n'.join(archive.namelist()))
        else:
            with _data_tar(argv[2]) as tar:
                print('\n'.join(tar.getnames()))
        return 0
    if len(argv) == 4 and argv[1] == 'extract':
        if argv[2].endswith('.zip'):
            with zipfile.ZipFile(argv[2]) as archive:
                archive.extractall(argv[3])
        else:
            with _data_tar(argv[2]) as tar:
                tar.extractall(argv[3])
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv))
