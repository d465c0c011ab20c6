import { render } from "preact";
import { Kabuk } from "./app/Kabuk";
import "./app/uygulama.css";

render(<Kabuk />, document.getElementById("uygulama")!);
