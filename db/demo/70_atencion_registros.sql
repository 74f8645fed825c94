-- Customer service: the interaction register of branch S01 as the desk sees
-- it on a working morning: an attention request registered today and not
-- due yet, one already due, one that became a claim ten days ago at 11:05,
-- and an emergency report of yesterday, with a staff member of the desk who
-- took the claim. Dates
-- count back from the day the file is loaded; correlatives follow the
-- branch's counters (30_atencion.sql), which move on after them. Keys follow
-- the counters of ATC10 and RHS01 found here, which move on too.
SET @atc10 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'ATC10');
SET @rhs01 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'RHS01');
SET @personal = (SELECT prg_formatear_indice(Pre_Indice, Ancho_Indice, @rhs01 + 1) FROM prg_tablas WHERE Id_Tabla = 'RHS01');
SET @sol = (SELECT IFNULL(MAX(Correlativo), 0) FROM atc_interacc_correlativos WHERE Id_Interaccion = '001' AND Id_Sucursal = 'S01');
SET @rec = (SELECT IFNULL(MAX(Correlativo), 0) FROM atc_interacc_correlativos WHERE Id_Interaccion = '002' AND Id_Sucursal = 'S01');
SET @rep = (SELECT IFNULL(MAX(Correlativo), 0) FROM atc_interacc_correlativos WHERE Id_Interaccion = '003' AND Id_Sucursal = 'S01');
SET @normal = (SELECT MIN(Id_Registro) FROM cat_tcomun WHERE Id_Tabla = 'ATC07' AND Desc_Corta = 'NORMAL');
SET @urgente = (SELECT MIN(Id_Registro) FROM cat_tcomun WHERE Id_Tabla = 'ATC07' AND Desc_Corta = 'URGENTE');
SET @presencial = (SELECT MIN(Id_Registro) FROM cat_tcomun WHERE Id_Tabla = 'ATC06' AND Desc_Corta = 'PRESENCIAL');
SET @telefonica = (SELECT MIN(Id_Registro) FROM cat_tcomun WHERE Id_Tabla = 'ATC06' AND Desc_Corta = 'TELEFONICA');
SET @usuario = (SELECT IFNULL(MIN(Id_User), '') FROM seg_usuarios);

INSERT INTO rhs_personal (Id_Personal, Id_DocIndet, NumDoc, Id_Nacionalidad, ApePat, ApeMat, Nombres, Sexo, FecNac,
                          Id_EstCivil, Id_RegPension, Id_AdmFondo)
VALUES (@personal, '0000000001', '41230987', '', 'SALAZAR', 'NUNEZ', 'PATRICIA', 'F', '1988-05-14', '', '', '');

INSERT INTO atc_interaccion_registros
  (Id_Registro, Id_Interelacion, Id_Solicitud, Id_Reclamo, Id_Reporte, Id_Persona_Registra, Id_SucAtencion,
   Fec_Registro, Hor_Registro, Id_Proridad, Id_Modalidad, Id_Suministro, Id_Per_Titular, Id_VincPrest,
   Id_Per_Presenta, Id_DescProblema, BrevDescProb, Id_Opcion_Sunass, Correo, Celular, Whatsapp, Id_User_Reclamo,
   Id_DescEmerg, Estado, NomCalleEme, RefEmergencia, Id_Dist_Reporte, Id_Sector, Id_Zona, Id_Via, Id_Manzana,
   FecVcmto, HorVcmto, FundReclamo, PrbReclamo, EntCartilla, Solicorueba, FecInspExt, HorInspExt, fecCita, HorCita,
   FecNotifResol, FecReclamo, HorReclamo, FVReclamo, HVReclamo)
SELECT LPAD(@atc10 + d.n, 10, '0'), d.tipo,
       IF(d.sol = 0, 'XXXXXXXXXXX', LPAD(@sol + d.sol, 10, '0')),
       IF(d.rec = 0, 'XXXXXXXXXXX', LPAD(@rec + d.rec, 10, '0')),
       IF(d.rep = 0, 'XXXXXXXXXXX', LPAD(@rep + d.rep, 10, '0')),
       @personal, 'S01', CURDATE() - INTERVAL d.dias DAY, d.minuto, d.prioridad, d.modalidad,
       IF(d.tipo = '003', '', IFNULL(s.Id_Suministro, '')), IF(d.tipo = '003', '', IFNULL(s.Id_Titular, '')),
       IF(d.tipo = '003', '', '0000000002'), d.persona,
       IFNULL((SELECT MIN(p.Id_Registro) FROM atc_problem_solatenc p WHERE p.Tipo = 'D' AND p.Descripcion = d.problema),
              ''),
       d.breve, d.opcion,
       IFNULL((SELECT MIN(c.Id_Registro) FROM atc_contactos c
                WHERE c.Id_Tabla = 'GEN12' AND c.Id_Vinculo = d.persona AND c.Id_MContac = '0000000002'), ''),
       IFNULL((SELECT MIN(c.Id_Registro) FROM atc_contactos c
                WHERE c.Id_Tabla = 'GEN12' AND c.Id_Vinculo = d.persona AND c.Id_MContac = '0000000001'), ''),
       IFNULL((SELECT MIN(c.Id_Registro) FROM atc_contactos c
                WHERE c.Id_Tabla = 'GEN12' AND c.Id_Vinculo = d.persona AND c.Id_MContac = '0000000001'), ''),
       CASE d.tipo WHEN '002' THEN @personal WHEN '003' THEN @usuario ELSE '' END,
       '', 1, d.calle, d.referencia, '', '', '', '', '',
       CURDATE() - INTERVAL d.dias DAY + INTERVAL d.plazo DAY, d.minuto,
       d.fundamento, '', d.cartilla, d.prueba, NULL, 0, NULL, 0, NULL,
       IF(d.tipo = '002', CURDATE() - INTERVAL 10 DAY, NULL), IF(d.tipo = '002', 665, 0),
       IF(d.tipo = '002', CURDATE() - INTERVAL 10 DAY + INTERVAL 15 DAY, NULL), IF(d.tipo = '002', 665, 0)
  FROM (SELECT 1 AS n, '002' AS tipo, 1 AS sol, 1 AS rec, 0 AS rep, 20 AS dias, 570 AS minuto, @normal AS prioridad,
               @presencial AS modalidad, '0000000003' AS persona, 'EL AGUA LLEGA CON POCA PRESION' AS problema,
               'DESDE HACE UNA SEMANA EL AGUA LLEGA CON POCA PRESION EN LAS MANANAS' AS breve, '01010102' AS opcion,
               3 AS plazo, '' AS calle, '' AS referencia,
               'EL PROBLEMA SIGUE SIN SOLUCION TRAS EL PLAZO DE ATENCION' AS fundamento, 'S' AS cartilla, 'N' AS prueba
        UNION ALL SELECT 2, '001', 2, 0, 0, 5, 580, @urgente, @presencial, '0000000002', 'NO LLEGA AGUA AL PREDIO',
               'NO LLEGA AGUA AL PREDIO DESDE AYER POR LA TARDE', '01010101', 1, '', '', '', '', ''
        UNION ALL SELECT 3, '001', 3, 0, 0, 0, 510, @normal, @telefonica, '0000000004',
               'EL AGUA LLEGA CON POCA PRESION', 'BAJA PRESION EN EL SEGUNDO PISO', '01010102', 3, '', '', '', '', ''
        UNION ALL SELECT 4, '003', 0, 0, 1, 1, 435, @urgente, @telefonica, '0000000001', '',
               'ROTURA DE TUBERIA EN LA VIA PUBLICA, EL AGUA CORRE POR LA CALLE', '', 0,
               'JR. LOS ALAMOS', 'FRENTE AL MERCADO', 'ROTURA DE TUBERIA EN LA VIA PUBLICA, EL AGUA CORRE POR LA CALLE',
               'N', 'N') d
  LEFT JOIN gen_suministros s
    ON s.Id_Suministro = (SELECT MIN(x.Id_Suministro) FROM gen_suministros x WHERE x.Id_Titular = d.persona);

UPDATE atc_interacc_correlativos
   SET Correlativo = CASE Id_Interaccion WHEN '001' THEN @sol + 3 WHEN '002' THEN @rec + 1 ELSE @rep + 1 END
 WHERE Id_Sucursal = 'S01' AND Id_Interaccion IN ('001', '002', '003');
UPDATE prg_tablas t
  JOIN (SELECT 'ATC10' AS c, @atc10 + 4 AS v UNION ALL SELECT 'RHS01', @rhs01 + 1) k
    ON t.Id_Tabla = k.c
   SET t.Valor_Indice = GREATEST(IFNULL(t.Valor_Indice, 0), k.v);
