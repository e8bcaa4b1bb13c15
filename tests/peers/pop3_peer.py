#!/usr/bin/env python3
"""A POP3 server for the mail tests, on a free loopback port.

Serves the *.eml files of --box, sorted by name, as messages 1, 2, ... (the unique id of a
message is its file name without ".eml"); with --generate N it serves N small messages of its
own instead. Prints "PORT <n>" once listening and runs until its standard input closes.
--user/--password: the only log-in taken. --cut-at N: the connection is closed half-way through
sending message N. Every command received is appended to --log, so a test sees that nothing
was deleted.
"""
import argparse
import os
import socket
import socketserver
import sys
import threading


def load(args):
    if args.generate:
        msgs = []
        for i in range(1, args.generate + 1):
            body = ('Formazione %d\r\n' % i) + ('P Giocatore;D Giocatore;C Giocatore;A Giocatore\r\n' * 8)
            raw = ('From: Presidente %d <p%d@lega.example>\r\nTo: admin@lega.example\r\n'
                   'Subject: Formazione giornata 12 squadra %d\r\nMIME-Version: 1.0\r\n'
                   'Content-Type: text/plain; charset=UTF-8\r\n\r\n' % (i, i, i)) + body
            msgs.append(('gen%05d' % i, raw.encode()))
        return msgs
    names = sorted(n for n in os.listdir(args.box) if n.endswith('.eml'))
    return [(n[:-4], open(os.path.join(args.box, n), 'rb').read()) for n in names]


def main():
    p = argparse.ArgumentParser()
    p.add_argument('--box', default='.')
    p.add_argument('--generate', type=int, default=0)
    p.add_argument('--user', default='utente')
    p.add_argument('--password', default='segreta')
    p.add_argument('--cut-at', type=int, default=0)
    p.add_argument('--log', default='')
    a = p.parse_args()
    messages = load(a)
    lock = threading.Lock()

    class Session(socketserver.StreamRequestHandler):
        # Each answer goes out in one write, without waiting for acknowledgements.
        def setup(self):
            super().setup()
            self.connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)

        def send(self, text):
            self.wfile.write(text if isinstance(text, bytes) else text.encode())

        def log(self, line):
            if a.log:
                with lock, open(a.log, 'a') as f:
                    f.write(line + '\n')

        def handle(self):
            self.send('+OK POP3 pronto\r\n')
            user = None
            logged = False
            while True:
                line = self.rfile.readline()
                if not line:
                    return
                line = line.decode(errors='replace').strip()
                cmd, _, arg = line.partition(' ')
                cmd = cmd.upper()
                self.log(cmd + (' ' + arg if cmd != 'PASS' else ''))
                if cmd == 'CAPA':
                    self.send('+OK\r\nUSER\r\nUIDL\r\n.\r\n')
                elif cmd == 'USER':
                    user = arg
                    self.send('+OK\r\n')
                elif cmd == 'PASS':
                    if user == a.user and arg == a.password:
                        logged = True
                        self.send('+OK casella aperta\r\n')
                    else:
                        self.send('-ERR credenziali non valide\r\n')
                elif cmd == 'QUIT':
                    self.send('+OK ciao\r\n')
                    return
                elif not logged:
                    self.send('-ERR autenticazione richiesta\r\n')
                elif cmd == 'NOOP':
                    self.send('+OK\r\n')
                elif cmd == 'STAT':
                    self.send('+OK %d %d\r\n' % (len(messages), sum(len(m[1]) for m in messages)))
                elif cmd in ('LIST', 'UIDL'):
                    self.send('+OK\r\n' + ''.join('%d %s\r\n' % (i, uid if cmd == 'UIDL' else len(raw))
                                                   for i, (uid, raw) in enumerate(messages, 1)) + '.\r\n')
                elif cmd == 'RETR':
                    try:
                        n = int(arg)
                        uid, raw = messages[n - 1]
                    except (ValueError, IndexError):
                        self.send('-ERR messaggio inesistente\r\n')
                        continue
                    lines = raw.replace(b'\r\n', b'\n')
                    if lines.endswith(b'\n'):
                        lines = lines[:-1]
                    lines = lines.split(b'\n')
                    data = b''.join((b'.' + l if l.startswith(b'.') else l) + b'\r\n' for l in lines)
                    head = ('+OK %d ottetti\r\n' % len(raw)).encode()
                    if n == a.cut_at:
                        self.send(head + data[:len(data) // 2])
                        self.wfile.flush()
                        self.connection.shutdown(socket.SHUT_RDWR)
                        return
                    self.send(head + data + b'.\r\n')
                else:
                    self.send('-ERR comando non gestito\r\n')

    class Server(socketserver.ThreadingTCPServer):
        daemon_threads = True
        allow_reuse_address = True

    server = Server(('127.0.0.1', 0), Session)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print('PORT %d' % server.server_address[1], flush=True)
    while sys.stdin.readline():
        pass
    server.shutdown()


if __name__ == '__main__':
    main()
