// Installs the packages of FOLDER/package-lock.json into FOLDER/node_modules from the npm
// registry, each checked against the lockfile's integrity: `npm ci` for these plain
// JavaScript packages, without Debian's npm and the few hundred packages it needs.
//   node npm_ci.mjs FOLDER
import { mkdirSync, readFileSync, rmSync } from "node:fs";
import { createHash } from "node:crypto";
import { execFileSync } from "node:child_process";
import { join } from "node:path";

const [folder] = process.argv.slice(2);
const { packages } = JSON.parse(readFileSync(join(folder, "package-lock.json"), "utf8"));
rmSync(join(folder, "node_modules"), { recursive: true, force: true });

// A few downloads at a time: a proxy may refuse a crowd of connections.
async function install([path, { version, integrity, resolved }]) {
  const name = path.slice(path.lastIndexOf("node_modules/") + "node_modules/".length);
  const url = resolved ?? `https://registry.npmjs.org/${name}/-/${name.split("/").pop()}-${version}.tgz`;
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  const tarball = Buffer.from(await response.arrayBuffer());
  const [algorithm, digest] = integrity.split(/-(.*)/s);
  if (createHash(algorithm).update(tarball).digest("base64") !== digest)
    throw new Error(`${url}: not the lockfile's ${algorithm}`);
  mkdirSync(join(folder, path), { recursive: true });
  execFileSync("tar", ["-xzf", "-", "-C", join(folder, path), "--strip-components=1"], { input: tarball });
}
const queue = Object.entries(packages).filter(([path]) => path !== "");
const count = queue.length;
await Promise.all(Array.from({ length: 4 }, async () => {
  while (queue.length > 0) await install(queue.shift());
}));
console.log(`${count} packages in ${join(folder, "node_modules")}`);
