#!/usr/bin/env python3
"""An HTTP server for the download tests, on a free loopback port: Python's own http.server
serving the files of --root. Prints "PORT <n>" once listening and runs until its standard input
closes. A request whose path starts with /lento is answered only after --delay seconds, so a
test can see the client give up. A file missing under /infinito is answered with a body that
never ends (no length announced), one missing under /enorme announces 2 GiB and sends without
end: a server gone wrong that would fill the client's disk. Every request line is appended to
--log when given.
"""
import argparse
import base64
import email.utils
import functools
import http.server
import os
import sys
import threading
import time


class Handler(http.server.SimpleHTTPRequestHandler):
    delay = 3.0
    log_path = None

    def do_GET(self):
        if self.log_path:
            with open(self.log_path, 'a', encoding='utf-8') as f:
                f.write(self.requestline + '\n')
        if self.path.startswith('/lento'):
            time.sleep(self.delay)
        if not self.autorizzato():
            return
        if self.senza_fine():
            return self.corpo_senza_fine()
        return super().do_GET()

    def do_HEAD(self):
        if not self.autorizzato():
            return
        if self.senza_fine():
            return self.corpo_senza_fine()
        return super().do_HEAD()

    def senza_fine(self):
        return self.path.startswith(('/infinito', '/enorme')) and not os.path.exists(self.translate_path(self.path))

    def corpo_senza_fine(self):
        self.send_response(200)
        self.send_header('Content-Type', 'application/octet-stream')
        self.send_header('Last-Modified', email.utils.formatdate(usegmt=True))
        if self.path.startswith('/enorme'):
            self.send_header('Content-Length', str(2 << 30))
        self.end_headers()
        if self.command == 'HEAD':
            return
        blocco = b'\0' * 65536
        try:
            while True:
                self.wfile.write(blocco)
        except (BrokenPipeError, ConnectionResetError):
            pass

    def autorizzato(self):
        if not self.path.startswith('/protetto'):
            return True
        atteso = 'Basic ' + base64.b64encode(b'utente:segreta').decode('ascii')
        if self.headers.get('Authorization') == atteso:
            return True
        self.send_response(401)
        self.send_header('WWW-Authenticate', 'Basic realm="qvr"')
        self.send_header('Content-Length', '0')
        self.end_headers()
        return False

    def log_message(self, *args):
        pass


def main():
    p = argparse.ArgumentParser()
    p.add_argument('--root', required=True)
    p.add_argument('--delay', type=float, default=3.0)
    p.add_argument('--log')
    args = p.parse_args()
    Handler.delay = args.delay
    Handler.log_path = args.log
    handler = functools.partial(Handler, directory=os.path.abspath(args.root))
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print('PORT %d' % server.server_address[1], flush=True)
    sys.stdin.read()
    server.shutdown()


if __name__ == '__main__':
    main()
