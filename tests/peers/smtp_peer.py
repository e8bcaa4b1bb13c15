#!/usr/bin/env python3
"""An SMTP server for the mail tests, on a free loopback port.

Prints "PORT <n>" once listening and runs until its standard input closes. Each message
accepted is written to OUT as <n>.eml (the bytes received) and <n>.json (the envelope and the
message as Python's own mail parser reads it), unless --light is given (the benchmark).
--refuse TEXT refuses with 550 every recipient whose address contains TEXT; --user and
--password require that log-in. --silent makes a server that stops answering: "greeting" never
greets a client that connects, "data" takes the whole message and never confirms it; either
holds the connection open until the client leaves.
"""
import argparse
import asyncio
import base64
import email
import email.policy
import json
import os
import socket
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


class Handler:
    def __init__(self, out, refuse, light):
        self.out = out
        self.refuse = refuse
        self.light = light
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if self.refuse and self.refuse in address:
            return '550 5.1.1 Casella inesistente: ' + address
        envelope.rcpt_tos.append(address)
        return '250 OK'

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        if self.light:
            return '250 Message accepted'
        raw = envelope.original_content or envelope.content
        base = os.path.join(self.out, str(self.count))
        with open(base + '.eml', 'wb') as f:
            f.write(raw)
        msg = email.message_from_bytes(raw, policy=email.policy.default)
        body = msg.get_body(preferencelist=('plain', 'html'))
        attachments = []
        for part in msg.iter_attachments():
            attachments.append({'filename': part.get_filename(),
                                'data': base64.b64encode(part.get_content() if isinstance(part.get_content(), bytes)
                                                         else part.get_payload(decode=True)).decode()})
        record = {
            'mail_from': envelope.mail_from,
            'rcpt_tos': envelope.rcpt_tos,
            'to': str(msg['To'] or ''),
            'cc': str(msg['Cc'] or ''),
            'bcc': str(msg['Bcc'] or ''),
            'subject': str(msg['Subject']) if msg['Subject'] is not None else None,
            'content_type': body.get_content_type() if body else '',
            'body': body.get_content() if body else '',
            'attachments': attachments,
        }
        with open(base + '.json', 'w', encoding='utf-8') as f:
            json.dump(record, f, ensure_ascii=False)
        return '250 Message accepted'


def serve_light(port, refuse, silent=''):
    """A sink for the benchmark: the message is read in large blocks up to its ending line and
    accepted unparsed, so the time measured is the client's, not a line-by-line reader's. With
    `silent` it stops answering where that names (see the module's text)."""
    import socketserver
    import threading

    def hold(conn):
        while conn.recv(65536):
            pass

    class Session(socketserver.BaseRequestHandler):
        def handle(self):
            conn = self.request
            conn.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            if silent == 'greeting':
                return hold(conn)
            conn.sendall(b'220 127.0.0.1 ESMTP pronto\r\n')
            buf = b''
            while True:
                while b'\r\n' not in buf:
                    chunk = conn.recv(65536)
                    if not chunk:
                        return
                    buf += chunk
                line, buf = buf.split(b'\r\n', 1)
                cmd = line[:4].upper()
                if cmd in (b'EHLO', b'HELO'):
                    conn.sendall(b'250-127.0.0.1\r\n250-8BITMIME\r\n250 SIZE 0\r\n')
                elif cmd == b'RCPT' and refuse and refuse.encode() in line:
                    conn.sendall(b'550 5.1.1 Casella inesistente\r\n')
                elif cmd == b'DATA':
                    conn.sendall(b'354 Fine con <CR><LF>.<CR><LF>\r\n')
                    buf = b'\r\n' + buf
                    while b'\r\n.\r\n' not in buf:
                        chunk = conn.recv(1 << 20)
                        if not chunk:
                            return
                        # Only the tail can hold the start of the ending line.
                        buf = buf[-4:] + chunk
                    buf = buf.split(b'\r\n.\r\n', 1)[1]
                    if silent == 'data':
                        return hold(conn)
                    conn.sendall(b'250 Message accepted\r\n')
                elif cmd == b'QUIT':
                    conn.sendall(b'221 ciao\r\n')
                    return
                else:
                    conn.sendall(b'250 OK\r\n')

    class Server(socketserver.ThreadingTCPServer):
        daemon_threads = True
        allow_reuse_address = True

    server = Server(('127.0.0.1', port), Session)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print('PORT %d' % port, flush=True)
    while sys.stdin.readline():
        pass
    server.shutdown()


def main():
    p = argparse.ArgumentParser()
    p.add_argument('--out', default='.')
    p.add_argument('--refuse', default='')
    p.add_argument('--user', default='')
    p.add_argument('--password', default='')
    p.add_argument('--light', action='store_true')
    p.add_argument('--silent', choices=['greeting', 'data'], default='')
    a = p.parse_args()

    s = socket.socket()
    s.bind(('127.0.0.1', 0))
    port = s.getsockname()[1]
    s.close()

    kwargs = {}
    if a.user:
        def authenticator(server, session, envelope, mechanism, auth_data):
            ok = isinstance(auth_data, LoginPassword) and \
                auth_data.login.decode() == a.user and auth_data.password.decode() == a.password
            # handled=False: the refusal is answered with 535 (the default, True, answers nothing).
            return AuthResult(success=ok, handled=False)
        kwargs = {'authenticator': authenticator, 'auth_require_tls': False, 'auth_required': True}
    if a.light or a.silent:
        serve_light(port, a.refuse, a.silent)
        return
    controller = Controller(Handler(a.out, a.refuse, a.light), hostname='127.0.0.1', port=port,
                            data_size_limit=0, **kwargs)
    controller.start()
    print('PORT %d' % port, flush=True)
    try:
        while sys.stdin.readline():
            pass
    finally:
        controller.stop()


if __name__ == '__main__':
    main()
