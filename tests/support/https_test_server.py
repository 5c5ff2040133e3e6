#!/usr/bin/env python3
"""A local HTTPS server for the tests, on loopback, with the certificate given.

Usage: https_test_server.py CERT KEY
Prints the port on its first line, then serves until it is stopped.

  /                  the real date header
  /date/TEXT         the date header TEXT (percent-encoded in the path)
  /no-date           no date header
  /ahead/SECONDS     the date this server started plus SECONDS
  /flaky/NAME/N      no date header for the first N requests to NAME, then /ahead/0
  /slow/SECONDS      answers after SECONDS
  /body/BYTES        a body of BYTES bytes
  /text/TEXT         the body TEXT (percent-encoded in the path)
  /status/CODE       an empty answer with that status (429 says Retry-After: 120)
  /typed/A/B/TEXT    the body TEXT with the content type A/B
  /png/W/H           a W x H PNG picture (content type image/png)
"""
import email.utils
import http.server
import ssl
import sys
import threading
import time
import struct
import urllib.parse
import zlib

START = int(time.time())
flaky_counts = {}
flaky_lock = threading.Lock()


def png(width, height):
    """An opaque orange picture."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
    rows = b"".join(b"\0" + b"\xf2\x9a\x2e" * width for _ in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        path = urllib.parse.unquote(self.path)
        date = email.utils.formatdate(usegmt=True)
        body = b"ok"
        status = 200
        content_type = "text/plain"
        if path.startswith("/date/"):
            date = path[len("/date/"):]
        elif path == "/no-date":
            date = None
        elif path.startswith("/ahead/"):
            date = email.utils.formatdate(START + float(path[len("/ahead/"):]), usegmt=True)
        elif path.startswith("/flaky/"):
            name, failures = path[len("/flaky/"):].rsplit("/", 1)
            with flaky_lock:
                flaky_counts[name] = flaky_counts.get(name, 0) + 1
                seen = flaky_counts[name]
            date = None if seen <= int(failures) else email.utils.formatdate(START, usegmt=True)
        elif path.startswith("/slow/"):
            time.sleep(float(path[len("/slow/"):]))
        elif path.startswith("/body/"):
            body = b"x" * int(path[len("/body/"):])
        elif path.startswith("/text/"):
            body = path[len("/text/"):].encode()
        elif path.startswith("/typed/"):
            major, minor, text = path[len("/typed/"):].split("/", 2)
            content_type = f"{major}/{minor}"
            body = text.encode()
        elif path.startswith("/png/"):
            width, height = path[len("/png/"):].split("/")
            body = png(int(width), int(height))
            content_type = "image/png"
        elif path.startswith("/status/"):
            status = int(path[len("/status/"):])
            body = b""
        self.send_response_only(status)
        if status == 429:
            self.send_header("Retry-After", "120")
        if date is not None:
            self.send_header("Date", date)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def main():
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[1], sys.argv[2])
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
